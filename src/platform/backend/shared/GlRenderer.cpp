/*
 * Draws a RenderFrame through OpenGL ES 2 with one shader program for pictures and letters alike,
 * one texture per page of the TextureBook, and one vertex and one index buffer refilled at each
 * draw. Upload has to run before Draw, since a batch names its page by index into textures_ and is
 * skipped when that texture does not exist. Everything here that talks to GL needs a current
 * context, construction and destruction included. Screenshots read the framebuffer back and write
 * it as a PNG.
 */
#include "platform/backend/shared/GlRenderer.h"

#include <GLES2/gl2.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include <stb_image_write.h>

#include "platform/backend/shared/TextureBook.h"
#include "platform/core/Log.h"

namespace pl::gfx {
namespace {

const char* kVertexShader = R"(
attribute vec2 a_pos;
attribute vec2 a_uv;
attribute vec4 a_color;
attribute vec2 a_sdf;
uniform vec4 u_view;  // centre x, y; 1 / half width, 1 / half height
varying vec2 v_uv;
varying vec4 v_color;
varying vec2 v_sdf;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_sdf = a_sdf;
    gl_Position = vec4((a_pos - u_view.xy) * u_view.zw, 0.0, 1.0);
}
)";

// Pictures multiply texture and colour; letters read their distance field from alpha.
const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_tex;
varying vec2 v_uv;
varying vec4 v_color;
varying vec2 v_sdf;
void main() {
    vec4 t = texture2D(u_tex, v_uv);
    if (v_sdf.y > 0.0) {
        float a = smoothstep(v_sdf.x - v_sdf.y, v_sdf.x + v_sdf.y, t.a);
        gl_FragColor = vec4(v_color.rgb, v_color.a * a);
    } else {
        gl_FragColor = t * v_color;
    }
}
)";

// Returns 0 on failure, a name GL never gives to a shader.
GLuint Compile(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetShaderInfoLog(s, sizeof info, nullptr, info);
        Log::Error(std::string("Shader does not compile: ") + info);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlRenderer::GlRenderer() {
    // Both are compiled before either is tested, so one run logs the errors of both.
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader), fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vs || !fs) return;
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Deleting an attached shader only marks it: GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetProgramInfoLog(p, sizeof info, nullptr, info);
        Log::Error(std::string("Shader program does not link: ") + info);
        glDeleteProgram(p);
        return;
    }
    // Assigned only after a successful link, so a failed build never leaves a dead program name
    // here.
    program_ = p;
    locView_ = glGetUniformLocation(p, "u_view");
    locTex_ = glGetUniformLocation(p, "u_tex");
    // A location is -1 when the linked program does not use the attribute, hence the tests for a
    // >= 0 in Draw.
    aPos_ = glGetAttribLocation(p, "a_pos");
    aUv_ = glGetAttribLocation(p, "a_uv");
    aColor_ = glGetAttribLocation(p, "a_color");
    aSdf_ = glGetAttribLocation(p, "a_sdf");
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
}

GlRenderer::~GlRenderer() {
    // Texture names are deleted in whichever context is current now, so it must be the one that
    // made them.
    if (!textures_.empty()) glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (program_) glDeleteProgram(program_);
}

int GlRenderer::MaxTextureSize() {
    // This value stands if the query leaves it untouched.
    GLint size = 2048;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

std::string GlRenderer::Describe() {
    auto str = [](GLenum e) {
        // glGetString gives null on an error, such as having no current context.
        const GLubyte* s = glGetString(e);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return str(GL_VERSION) + " (" + str(GL_RENDERER) + ")";
}

// Creates textures for new pages and sends the pending patches of all pages. When nothing is new
// it makes no GL calls, so it can run every frame.
void GlRenderer::Upload(TextureBook& book) {
    auto& pages = book.pages();
    bool unpackSet = false;
    for (size_t i = 0; i < pages.size(); ++i) {
        TexturePage& page = pages[i];
        // A page without a texture goes on even if nothing is pending, so that textures_[i] is
        // always page i.
        if (i < textures_.size() && page.pending.empty()) continue;
        // Patch rows follow each other without padding; set once per call, and only if there is
        // something to send.
        if (!unpackSet) glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        unpackSet = true;
        if (i >= textures_.size()) {
            GLuint tex = 0;
            glGenTextures(1, &tex);
            glBindTexture(GL_TEXTURE_2D, tex);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            // Left undefined: every patch brings the transparent border that filtering reads.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, page.width, page.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            textures_.push_back(tex);
        } else {
            glBindTexture(GL_TEXTURE_2D, textures_[i]);
        }
        for (const PagePatch& p : page.pending) {
            const unsigned char* rgba = p.pixels.get();
            if (p.alphaOnly) {
                // Letters are white; their distance field is the alpha.
                expanded_.resize(static_cast<size_t>(p.w) * static_cast<size_t>(p.h) * 4);
                // A distance byte of 128 becomes the pixel 255, 255, 255, 128. expanded_ is a
                // member, so its memory is reused from patch to patch.
                for (size_t k = 0; k < static_cast<size_t>(p.w) * static_cast<size_t>(p.h); ++k) {
                    expanded_[k * 4] = expanded_[k * 4 + 1] = expanded_[k * 4 + 2] = 255;
                    expanded_[k * 4 + 3] = p.pixels.get()[k];
                }
                rgba = expanded_.data();
            }
            glTexSubImage2D(GL_TEXTURE_2D, 0, p.x, p.y, p.w, p.h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        }
        // GL has copied the patches by the time glTexSubImage2D returns, so the book may let go of
        // them.
        book.Sent(static_cast<int>(i));
    }
}

// Drops the names without deleting the textures. The next Upload then makes a texture for every
// page, but fills it only with patches pending by then.
void GlRenderer::ForgetTextures() { textures_.clear(); }

void GlRenderer::Draw(const RenderFrame& frame, const RenderView& view) {
    // glClear obeys the scissor, so it must be off for the clear colour to reach the bars.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, view.framebufferWidth, view.framebufferHeight);
    glClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!ok() || frame.vertices.empty()) return;

    // The projection spans the whole framebuffer; the view's letterboxed rectangle clips
    // everything but the batches allowed over the bars.
    const auto& vp = view.viewport;
    glViewport(0, 0, view.framebufferWidth, view.framebufferHeight);
    // Adding a half before the cast rounds to the nearest pixel: 119.6 becomes 120 rather than
    // 119.
    glScissor(static_cast<GLint>(vp.x + 0.5f), static_cast<GLint>(vp.y + 0.5f), static_cast<GLsizei>(vp.w + 0.5f),
              static_cast<GLsizei>(vp.h + 0.5f));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque framebuffer stays opaque: half transparent over
    // 1 gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75 and let a compositor
    // show through.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    // The viewport may sit off centre by rounding; the view's centre is the viewport's.
    const float fw = static_cast<float>(view.framebufferWidth), fh = static_cast<float>(view.framebufferHeight);
    // The half extents grow from the viewport to the framebuffer: 2000 pixels around a 1600 pixel
    // viewport turn a half width of 8 into 10, leaving 2 world units of bar on each side.
    const float halfW = view.halfWidth * fw / vp.w, halfH = view.halfHeight * fh / vp.h;
    // A viewport 1600 wide starting at 201 in 2000 pixels has its middle at 1001, so the
    // projection's centre shifts by -1 / 1600 * 2 * 8 = -0.01 units.
    const Vec2 centre{view.centre.x + ((fw / 2) - (vp.x + vp.w / 2)) / vp.w * 2 * view.halfWidth,
                      view.centre.y + ((fh / 2) - (vp.y + vp.h / 2)) / vp.h * 2 * view.halfHeight};
    glUniform4f(locView_, centre.x, centre.y, 1.f / halfW, 1.f / halfH);
    glUniform1i(locTex_, 0);
    glActiveTexture(GL_TEXTURE0);

    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The arrays of the whole frame go up once; the batches below only pick ranges from them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.vertices.size() * sizeof(Vertex)), frame.vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.indices.size() * sizeof(uint16_t)),
                 frame.indices.data(), GL_STREAM_DRAW);
    for (GLint a : {aPos_, aUv_, aColor_, aSdf_})
        if (a >= 0) glEnableVertexAttribArray(static_cast<GLuint>(a));

    // -1 matches no page and neither clipping state, so the first batch drawn sets both.
    int bound = -1;
    int clipped = -1;
    for (const Batch& b : frame.batches) {
        // Empty batches and pages not yet uploaded are passed over without touching the state.
        if (b.indexCount == 0 || b.page < 0 || b.page >= static_cast<int>(textures_.size())) continue;
        if (static_cast<int>(b.clipped) != clipped) {
            if (b.clipped) glEnable(GL_SCISSOR_TEST);
            else glDisable(GL_SCISSOR_TEST);
            clipped = b.clipped;
        }
        if (b.page != bound) {
            glBindTexture(GL_TEXTURE_2D, textures_[static_cast<size_t>(b.page)]);
            bound = b.page;
        }
        // ES 2 has no base vertex: each batch points the attributes at its own vertices.
        const size_t base = b.vertexOffset * sizeof(Vertex);
        // While a buffer is bound, GL takes the pointer argument as a byte offset into it.
        auto at = [&](size_t offset) { return reinterpret_cast<const void*>(base + offset); };
        glVertexAttribPointer(static_cast<GLuint>(aPos_), 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, x)));
        glVertexAttribPointer(static_cast<GLuint>(aUv_), 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, u)));
        // GL_TRUE scales the colour bytes from 0..255 to 0..1 for the shader.
        glVertexAttribPointer(static_cast<GLuint>(aColor_), 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, r)));
        if (aSdf_ >= 0)
            glVertexAttribPointer(static_cast<GLuint>(aSdf_), 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, sdfEdge)));
        // Indices are 16 bits wide and count from the batch's own first vertex, so a batch can
        // address at most 65,536 vertices. The start is in bytes: index 300 lies at 600.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(b.firstIndex * sizeof(uint16_t)));
    }
    for (GLint a : {aPos_, aUv_, aColor_, aSdf_})
        if (a >= 0) glDisableVertexAttribArray(static_cast<GLuint>(a));
    glDisable(GL_SCISSOR_TEST);
}

// Returns tightly packed RGB, top row first, from the framebuffer bound at the time of the call.
std::vector<unsigned char> GlRenderer::ReadPixels(int width, int height) {
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // RGBA in bytes is the one format that ES 2 promises for every framebuffer; the alpha is
    // dropped in the copy below.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL rows start at the bottom; pictures start at the top.
    std::vector<unsigned char> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    for (int y = 0; y < height; ++y) {
        // With a height of 4, output row 0 comes from GL row 3 and output row 3 from GL row 0.
        const unsigned char* src = &rgba[static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 4];
        unsigned char* dst = &rgb[static_cast<size_t>(y) * static_cast<size_t>(width) * 3];
        for (int x = 0; x < width; ++x) {
            dst[x * 3] = src[x * 4];
            dst[x * 3 + 1] = src[x * 4 + 1];
            dst[x * 3 + 2] = src[x * 4 + 2];
        }
    }
    return rgb;
}

bool GlRenderer::SaveScreenshot(const std::string& path, int width, int height) {
    std::vector<unsigned char> rgb = ReadPixels(width, height);
    // The writer's own file handling ignores failed writes (a full disk): write through our
    // handle and check every step, closing included.
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool written = file != nullptr;
    if (file) {
        // The callback has no way to return a failure; a short write sets the stream's error flag,
        // which ferror reads below.
        auto put = [](void* f, void* data, int size) {
            std::fwrite(data, 1, static_cast<size_t>(size), static_cast<std::FILE*>(f));
        };
        written = stbi_write_png_to_func(put, file, width, height, 3, rgb.data(), width * 3) != 0;
        // The flush comes first in the condition so that it runs even when encoding failed.
        written = std::fflush(file) == 0 && !std::ferror(file) && written;
        // fclose likewise stands before written, so the handle is closed on every path.
        written = std::fclose(file) == 0 && written;
    }
    if (!written) {
        // errno was cleared before opening, so a reason is added only if a call since then set
        // one.
        Log::Error("Screenshot " + path + " cannot be written" + (errno ? std::string(": ") + std::strerror(errno) : ""));
        return false;
    }
    Log::Info("Screenshot " + path);
    return true;
}

}  // namespace pl::gfx
