#pragma once

namespace platform {

/// This build runs in a web page, under the browser's rules: the page gets its thread back between two frames
/// (platform::RunMainLoop returns at once), and sound may start only once the player has touched the page.
#ifdef __EMSCRIPTEN__
inline constexpr bool kInBrowser = true;
#else
inline constexpr bool kInBrowser = false;
#endif

}  // namespace platform
