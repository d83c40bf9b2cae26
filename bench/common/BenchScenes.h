#pragma once
#include <memory>

namespace pl {
class HeadlessRunner;
namespace gfx { class RenderAssets; }
}  // namespace pl

// The scenes the benchmarks sit in, built as the game builds them.
namespace bench {

// Loads the play scene with a full Large board of animals (gravity mode pulling down, or
// classic), its HUD and panels, and starts play with the start panel's button.
void PlayLargeBoard(pl::HeadlessRunner& runner, bool gravity);
// The renderer's pictures and letters as the desktop build loads them, for a GPU whose
// textures are at most maxTexture texels wide, with their pixels sent (to no GPU).
std::unique_ptr<pl::gfx::RenderAssets> LoadRenderAssets(int maxTexture);

}  // namespace bench
