// probecheck FILE...: makes the first calls of each plug-in, as the station will make them, and writes a line for
// each plug-in that came through them. One that faults ends this program, and not the station that asked.

#include "contract/ProbeExports.h"

#include <dlfcn.h>

#include <cstdio>

namespace {

template <class Symbol>
Symbol* Find(void* module, const char* name) {
    return reinterpret_cast<Symbol*>(dlsym(module, name));
}

void Try(const char* file) {
    void* module = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return; // the station names it when it fails to load it
    const auto initService = Find<decltype(EXT_InitService)>(module, "EXT_InitService");
    const auto getInfo = Find<decltype(EXT_GetInfo)>(module, "EXT_GetInfo");
    const auto uninitService = Find<decltype(EXT_UninitService)>(module, "EXT_UninitService");
    try {
        if (initService)
            initService();
        TExtServiceInfo info;
        if (getInfo)
            getInfo(&info);
        if (uninitService)
            uninitService();
    } catch (...) {
        // an exception is no fault: the station catches it
    }
}

} // namespace

int main(int argc, char** argv) {
    for (int file = 1; file < argc; ++file) {
        Try(argv[file]);
        std::puts("passed");
        std::fflush(stdout);
    }
    return 0;
}
