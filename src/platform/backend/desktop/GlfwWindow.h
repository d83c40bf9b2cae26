#pragma once
#include <string>

struct GLFWwindow;

namespace pl {

// The game's window: GLFW with an OpenGL ES 2 context, resizable and aware of high-density
// screens. Its input callbacks feed pl::Input in framebuffer pixels, origin bottom-left.
class GlfwWindow {
public:
    struct Options {
        int width = 0, height = 0;  // 0: a 16:9 window of about 80% of the primary screen
        std::string title = "pairlink";
        // The window's class on X11, which the desktop matches with the menu entry of the
        // same name (its taskbar icon); empty: GLFW's default.
        std::string appId;
        bool visible = true;
        bool resizable = true;
    };

    // Whether a window can be opened here (a display is reachable). Explains why not.
    static bool DisplayAvailable(std::string* why = nullptr);
    // How long connecting to the window system took (0 until it was done).
    static double ConnectMilliseconds();

    explicit GlfwWindow(const Options& options);
    ~GlfwWindow();
    GlfwWindow(const GlfwWindow&) = delete;
    GlfwWindow& operator=(const GlfwWindow&) = delete;

    bool ok() const { return window_ != nullptr; }
    bool ShouldClose() const;
    bool Iconified() const;
    void PollEvents();
    void WaitEvents(double timeoutSeconds);
    void SwapBuffers();
    void SetSwapInterval(int interval);
    void FramebufferSize(int& width, int& height) const;
    // Whether the window system asked for the picture again (uncovered, resized) since the
    // last call.
    bool TakeRefreshRequest();
    // Asks for a new window size (a scripted turn of the phone); the framebuffer follows.
    void SetSize(int width, int height);

private:
    static void OnMouseButton(GLFWwindow* w, int button, int action, int mods);
    static void OnCursor(GLFWwindow* w, double x, double y);
    static void OnKey(GLFWwindow* w, int key, int scancode, int action, int mods);
    static void OnRefresh(GLFWwindow* w);
    void Pointer(double x, double y);

    GLFWwindow* window_ = nullptr;
    bool held_ = false;
    bool refresh_ = true;
};

}  // namespace pl
