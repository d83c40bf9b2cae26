#include "platform/core/Log.h"

#include <cstdio>

namespace pl {
namespace {
std::vector<Log::Line>& Store() {
    static std::vector<Log::Line> lines;
    return lines;
}
bool echo = false;
Log::Sink& TheSink() {
    static Log::Sink sink;
    return sink;
}
// Tests run long sessions; keep the record bounded.
constexpr size_t kMaxLines = 200000;

void Write(Log::Level level, std::string_view text) {
    auto& lines = Store();
    if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 2);
    lines.push_back({level, std::string(text)});
    if (echo) std::fprintf(stderr, "%s %.*s\n", level == Log::Level::Error ? "[error]" : "[info]",
                           static_cast<int>(text.size()), text.data());
    if (TheSink()) TheSink()(level, text);
}
}  // namespace

void Log::Info(std::string_view text) { Write(Level::Info, text); }
void Log::Error(std::string_view text) { Write(Level::Error, text); }
const std::vector<Log::Line>& Log::Lines() { return Store(); }
void Log::Clear() { Store().clear(); }
void Log::SetEcho(bool on) { echo = on; }
void Log::SetSink(Sink sink) { TheSink() = std::move(sink); }

bool Log::Contains(std::string_view text) { return Count(text) > 0; }

int Log::Count(std::string_view text) {
    int n = 0;
    for (auto& l : Store())
        if (l.text == text) ++n;
    return n;
}

}  // namespace pl
