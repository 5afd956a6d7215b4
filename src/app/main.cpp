// Kalvette: the program.

#include "app/start_refusal.h"

int main(int argc, char** argv) { return kalvette::RunGame(argc, argv); }
