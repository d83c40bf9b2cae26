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

    // Copies new or changed page rows to the GPU.
    void Upload(TextureBook& book);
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
    std::vector<unsigned> versions_;
};

}  // namespace pl::gfx
