#pragma once
// A start the game refuses (a second copy running, a settings file or a
// command line it cannot use, a data folder it cannot have) is said in a
// window the player sees, as well as on the terminal.

#include <functional>
#include <string>

namespace kalvette {

// Says why the game does not start, and gives back `exitCode`.
int RefuseStart(int exitCode, const std::string& why);

// Where the refusal is shown; by default a message window. Tests listen here.
inline std::function<void(const std::string& title, const std::string& text)> showRefusal;

// The whole program: the command line, the settings, the engine and the run.
int RunGame(int argc, char** argv);

}  // namespace kalvette
