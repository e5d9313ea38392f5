#pragma once

// Timed tasks are C++20 coroutines. The browser build's standard library (the libc++ of clang 14) has them only
// under their earlier name, <experimental/coroutine> in std::experimental, which that compiler takes as well; the
// task type names them through this namespace, so both builds compile the same code.
#if __has_include(<coroutine>)
#include <coroutine>
namespace platform::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace platform::coro
#else
#include <experimental/coroutine>
namespace platform::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace platform::coro
#endif
