// Preloaded into the game by the end-to-end tests of the sanitizer build: no library is ever unloaded. The leak check
// runs at exit, after the OpenGL driver has unloaded itself; kept loaded, a block lost inside a system library
// still carries the library's name, so tests/e2e/system-leaks.supp can tell it from a leak of the game's.
extern "C" int dlclose(void*) { return 0; }
