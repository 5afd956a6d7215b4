#pragma once

struct SDL_Texture;

namespace platform {

// Mesa's software rasteriser has a fast path for upright quads, filtered or
// not, blended or not, but only for textures kept as BGRA bytes, and it takes
// it only when the window has no depth buffer (the game draws in order and
// never tests depth). SDL's GL renderer asks for a sized RGBA texture, which
// Mesa keeps as RGBA bytes; this gives the texture the same size in a BGRA
// keeping before its first pixels go up. SDL's uploads stay as they are: the
// driver turns them round as it copies them in. Does nothing on any renderer
// but the desktop GL one.
void KeepPageAsBgra(void* renderer, SDL_Texture* texture, int width, int height);

}  // namespace platform
