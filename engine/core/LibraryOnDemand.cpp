#include "engine/core/LibraryOnDemand.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

void* SymbolOnDemand(const char* soname, const char* name) {
    // Opening a library already open only counts it again; each forwarder
    // asks once and keeps the address.
    void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "error: cannot load %s: %s\n", soname, dlerror());
        std::exit(EXIT_FAILURE);
    }
    void* symbol = dlsym(library, name);
    if (!symbol) {
        std::fprintf(stderr, "error: %s has no %s: %s\n", soname, name, dlerror());
        std::exit(EXIT_FAILURE);
    }
    return symbol;
}

}  // namespace engine
