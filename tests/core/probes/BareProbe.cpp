// The least that a plug-in can be, and with FAULT_... the ways in which one can be broken.

#include "contract/ProbeExports.h"

#include <unistd.h>

#include <csignal>
#include <cstring>

int EXT_InitService() {
#ifdef FAULT_THROWS
    throw 1;
#endif
#ifdef FAULT_CRASHES_AT_INIT
    std::raise(SIGSEGV);
#endif
#ifdef FAULT_HANGS_AT_INIT
    while (true)
        pause();
#endif
    return 1;
}

int EXT_UninitService() {
    return 1;
}

#ifndef FAULT_LACKS_INFO
void EXT_GetInfo(TExtServiceInfo* info) {
#ifdef FAULT_CRASHES_IN_INFO
    std::raise(SIGSEGV);
#endif
    std::strcpy(info->typeName, TYPE_NAME);
#ifdef FAULT_FILLS_TEXTS
    // Each text fills its field to the last byte, with no zero, and a two-byte character in the last two.
    for (const auto& [field, size] : {std::pair{info->typeName, sizeof info->typeName},
                                      {info->description, sizeof info->description},
                                      {info->valueName, sizeof info->valueName},
                                      {info->valueUnit, sizeof info->valueUnit}}) {
        std::memset(field, 'W', size - 2);
        std::memcpy(field + size - 2, "\xc3\xa9", 2);
    }
#endif
}
#endif

CExtService* EXT_CreateService() {
    throw 1;
}

void EXT_ReleaseService(CExtService*) {}

#ifdef VERSION
const char EXT_Version[] = VERSION;
#endif
