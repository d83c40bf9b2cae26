#pragma once
// What the browser build's C++ library lacks (std::bit_cast, floating-point to_chars and
// from_chars), in one place. The standard forms are used where they exist; the fallbacks
// are always compiled so that the unit tests compare them with the standard ones.
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#if __has_include(<bit>)
#include <bit>
#endif

namespace pl::compat {

template <class To, class From>
To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    To to;
    std::memcpy(&to, &from, sizeof(To));
    return to;
#endif
}

// A whole text as a number, the way std::from_chars reads it: no leading blanks or '+',
// no trailing characters. False leaves `out` alone.
bool ParseDoubleFallback(std::string_view text, double& out);
// The shortest text that reads back as the same number ("10", "2.5", "1e+20").
std::string ShortestTextFallback(double value);

inline bool ParseDouble(std::string_view text, double& out) {
#if defined(__cpp_lib_to_chars)
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, out);
    return r.ec == std::errc() && r.ptr == end;
#else
    return ParseDoubleFallback(text, out);
#endif
}

inline bool ParseFloat(std::string_view text, float& out) {
    double d = 0;
    if (!ParseDouble(text, d)) return false;
    out = static_cast<float>(d);
    return true;
}

inline std::string ShortestText(double value) {
#if defined(__cpp_lib_to_chars)
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : ShortestTextFallback(value);
#else
    return ShortestTextFallback(value);
#endif
}

}  // namespace pl::compat
