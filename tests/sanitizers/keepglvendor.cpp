// Linked into the tests of the sanitizer build only. The OpenGL vendor library and the
// software driver it loads are unloaded when the display closes, before the leak check
// runs; the check then reports the driver's own allocations from an unnamed module, which
// no suppression can match. Keeping both loaded lets the check name them.
#include <dlfcn.h>

namespace {
const bool keptLoaded = [] {
    dlopen("libGLX_mesa.so.0", RTLD_LAZY | RTLD_NODELETE);
    dlopen(KORVALINDE_DRI_DRIVER, RTLD_LAZY | RTLD_NODELETE);
    return true;
}();
} // namespace
