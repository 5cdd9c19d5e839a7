#pragma once

#include "contract/ProbeExports.h"

#include <dlfcn.h>

template <class Symbol>
Symbol* FindExport(void* module, const char* name) {
    return reinterpret_cast<Symbol*>(dlsym(module, name));
}

/// Makes the first calls of a plug-in as the station will make them: loads it, initialises it, asks for its
/// information and lets it go again. Meant for a process of its own, which a plug-in that faults may end; the
/// module stays loaded. A plug-in that cannot be loaded is left to the station, which names it.
inline void TryFirstCalls(const char* file) {
    void* module = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return;
    const auto initService = FindExport<decltype(EXT_InitService)>(module, "EXT_InitService");
    const auto getInfo = FindExport<decltype(EXT_GetInfo)>(module, "EXT_GetInfo");
    const auto uninitService = FindExport<decltype(EXT_UninitService)>(module, "EXT_UninitService");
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
