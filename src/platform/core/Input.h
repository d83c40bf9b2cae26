#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace pl {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels, origin bottom-left
    Vec2 deltaPosition;  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// Key names used by the game; backends map their key codes onto these.
enum class Key { None, Left, Right, Up, Down, Enter, Space, Escape, Tab, H, S, P, Count };

// Input state of the current frame. Backends feed it (Begin/Set*) before the frame steps;
// components read it. Screen positions are in pixels with the origin at the bottom-left.
class Input {
public:
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static Vec2 mousePosition();
    static int touchCount();
    static const Touch& GetTouch(int i);
    static const std::vector<Touch>& touches();
    static bool GetKey(Key k);
    static bool GetKeyDown(Key k);
    static bool GetKeyUp(Key k);

    // Backend side.
    static void BeginFrame();  // clears the edges of the last frame
    static void SetPointer(Vec2 screenPos, bool pressed);
    static void SetTouches(std::vector<Touch> touches);
    static void SetKey(Key k, bool pressed);
    static void Reset();
};

}  // namespace pl
