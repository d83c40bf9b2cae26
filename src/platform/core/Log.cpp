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
    // Text from outside (settings, level files) may hold control characters: what leaves
    // the record for a terminal or a file has them written out.
    if (echo || TheSink()) {
        const std::string shown = Log::Escaped(text);
        if (echo) std::fprintf(stderr, "%s %s\n", level == Log::Level::Error ? "[error]" : "[info]", shown.c_str());
        if (TheSink()) TheSink()(level, shown);
    }
}
}  // namespace

std::string Log::Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The C1 controls arrive as two bytes of UTF-8 (U+0080 to U+009F).
        const bool c1 = c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80;
        if (c >= 0x20 && c != 0x7F && !c1) {
            out += static_cast<char>(c);
            continue;
        }
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else {
            const unsigned code = c1 ? static_cast<unsigned char>(text[++i]) : c;
            char hex[8];
            std::snprintf(hex, sizeof hex, c1 ? "\\u%04x" : "\\x%02x", code);
            out += hex;
        }
    }
    return out;
}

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
