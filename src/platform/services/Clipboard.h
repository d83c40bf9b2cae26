#pragma once
#include <functional>
#include <string>

namespace pl {

// The system clipboard. The desktop backend installs the real one; without it the text is
// kept here, which is also what tests read.
class Clipboard {
public:
    static void SetText(const std::string& text);
    static const std::string& text();
    static void SetBackend(std::function<void(const std::string&)> backend);
    static void Reset();
};

}  // namespace pl
