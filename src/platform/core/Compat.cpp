#include "platform/core/Compat.h"

#include <cstdio>
#include <cstdlib>

namespace pl::compat {

bool ParseDoubleFallback(std::string_view text, double& out) {
    if (text.empty() || text.front() == '+' || text.front() == ' ' || text.front() == '\t' || text.front() == '\n') return false;
    // from_chars reads no hexadecimal without being asked to; strtod would.
    std::string s(text);
    const size_t digits = s.front() == '-' ? 1 : 0;
    if (s.size() > digits + 1 && s[digits] == '0' && (s[digits + 1] == 'x' || s[digits + 1] == 'X')) return false;
    char* end = nullptr;
    const double value = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size()) return false;
    out = value;
    return true;
}

std::string ShortestTextFallback(double value) {
    char buf[40];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, value);
        if (std::strtod(buf, nullptr) == value) break;
    }
    return buf;
}

}  // namespace pl::compat
