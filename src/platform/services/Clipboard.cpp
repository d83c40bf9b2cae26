/*
 * Keeps the last text set and forwards it to the backend when one is installed; text() reads only
 * this copy, not what other programs put on the clipboard.
 */
#include "platform/services/Clipboard.h"

namespace pl {
namespace {
struct State {
    std::string text;
    std::function<void(const std::string&)> backend;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void Clipboard::SetText(const std::string& text) {
    S().text = text;
    if (S().backend) S().backend(text);
}

const std::string& Clipboard::text() { return S().text; }
void Clipboard::SetBackend(std::function<void(const std::string&)> backend) { S().backend = std::move(backend); }
void Clipboard::Reset() { S().text.clear(); }

}  // namespace pl
