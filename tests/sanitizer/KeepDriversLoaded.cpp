// Linked into the test programs of a sanitizer build only. The window tests
// make SDL load the system's OpenGL driver and unload it again; what the
// driver keeps for the whole process then reads as leaked from a module that
// no longer has a name, which no suppression can match. Opening the driver
// here with RTLD_NODELETE keeps it loaded, so its memory stays reachable
// and the suppression file (lsan.supp) can name what is left.
#include <dlfcn.h>

#include <initializer_list>

namespace {

const bool kDriversKept = [] {
    for (const char* library : {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "swrast_dri.so",
                                "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(library, RTLD_LAZY | RTLD_NODELETE);
    return true;
}();

}  // namespace
