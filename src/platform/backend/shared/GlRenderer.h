#pragma once
#include <string>
#include <vector>

#include "platform/backend/shared/RenderFrame.h"
#include "platform/backend/shared/RenderView.h"

namespace pl::gfx {

class TextureBook;

// The GPU half of the renderer (OpenGL ES 2): keeps the texture pages on the GPU and draws
// a built frame, one draw call per batch. Needs a current GL context for its whole life.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    bool ok() const { return program_ != 0; }
    static int MaxTextureSize();
    // A short description of the GL implementation, for the log.
    static std::string Describe();

    // Sends the pages' pending pixels to the GPU (making the textures on first use) and
    // tells the book they were sent.
    void Upload(TextureBook& book);
    // The GL context lost its textures (a web page's context can): forgets them, so that
    // the next Upload makes them anew. The pixels must then be handed over again
    // (RenderAssets::Resend).
    void ForgetTextures();
    // Clears the whole framebuffer to the frame's background, then draws the frame into the
    // letterboxed viewport.
    void Draw(const RenderFrame& frame, const RenderView& view);
    // The framebuffer as RGB rows from the top.
    static std::vector<unsigned char> ReadPixels(int width, int height);
    // Writes the framebuffer to a PNG file; false (and a log line) when it cannot.
    static bool SaveScreenshot(const std::string& path, int width, int height);

private:
    unsigned program_ = 0, vbo_ = 0, ibo_ = 0;
    int locView_ = -1, locTex_ = -1;
    int aPos_ = -1, aUv_ = -1, aColor_ = -1, aSdf_ = -1;
    std::vector<unsigned> textures_;
    std::vector<unsigned char> expanded_;  // letters' alpha as RGBA, for the upload
};

}  // namespace pl::gfx
