#pragma once
// One header for both compilers: g++ has <coroutine>, Emscripten's libc++ only the experimental one.
#if __has_include(<coroutine>)
#include <coroutine>
namespace pl::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace pl::coro
#else
#include <experimental/coroutine>
namespace pl::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace pl::coro
#endif
