// The least that a plug-in can be, and with FAULT_... the ways in which one can be broken.

#include "contract/ProbeExports.h"

#include <cstring>

int EXT_InitService() {
#ifdef FAULT_THROWS
    throw 1;
#endif
    return 1;
}

int EXT_UninitService() {
    return 1;
}

#ifndef FAULT_LACKS_INFO
void EXT_GetInfo(TExtServiceInfo* info) {
    std::strcpy(info->typeName, TYPE_NAME);
}
#endif

CExtService* EXT_CreateService() {
    throw 1;
}

void EXT_ReleaseService(CExtService*) {}

#ifdef VERSION
const char EXT_Version[] = VERSION;
#endif
