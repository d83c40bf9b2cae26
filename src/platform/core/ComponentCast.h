#pragma once
#include <cstddef>
#include <typeinfo>

namespace pl {

class Component;

// A component seen as T (a class it derives from, or an interface it implements), or
// nullptr. The frame's hot paths look components up by type many times per frame; a
// dynamic_cast walks the class tree and compares type names each time. Here every concrete
// component class gets a type number, and the answer for a (number, T) pair is worked out
// once and kept, so a lookup is two array reads.
template <class T>
T* ComponentCast(Component* c);

namespace detail {

inline constexpr std::ptrdiff_t kNotA = static_cast<std::ptrdiff_t>(~(~std::size_t{0} >> 1));
inline constexpr std::ptrdiff_t kUnknown = kNotA + 1;

// A small number for each concrete component class, handed out the first time one is seen.
int TypeIndexOf(const std::type_info& type);

// Per class T and thread: for each concrete class's number, the offset from a component to
// its T part, kNotA when it has none, kUnknown until first asked.
template <class T>
struct CastCache {
    static constexpr int kSize = 256;
    std::ptrdiff_t offsets[kSize];
    CastCache() {
        for (auto& o : offsets) o = kUnknown;
    }
    static CastCache& Get() {
        static thread_local CastCache cache;
        return cache;
    }
};

}  // namespace detail
}  // namespace pl
