#include "platform/core/Compat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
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
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    // The fewest significant digits that read back as the same number...
    char sci[40];
    int digits = 0;
    for (; digits < 17; ++digits) {
        std::snprintf(sci, sizeof sci, "%.*e", digits, value);
        if (std::strtod(sci, nullptr) == value) break;
    }
    // ...written plainly or with an exponent, whichever is shorter (plainly on a tie).
    const char* e = std::strchr(sci, 'e');
    const int exponent = e ? std::atoi(e + 1) : 0;
    char fixed[400];
    std::snprintf(fixed, sizeof fixed, "%.*f", std::max(0, digits - exponent), value);
    return std::strlen(fixed) <= std::strlen(sci) ? fixed : sci;
}

}  // namespace pl::compat
