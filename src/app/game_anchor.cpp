// Keeps the game library non-empty while its folders fill up.
namespace kalvette {
int GameLibraryAnchor() { return 0; }
}  // namespace kalvette
