#pragma once

#include "contract/ExtService.h"

#include <cstddef>
#include <cstdint>

/// What a plug-in says about its type of service. The caller sets `size`; a plug-in writes nothing into a
/// smaller record. Texts are UTF-8 and end with a zero.
struct TExtServiceInfo {
    int32_t size = sizeof(TExtServiceInfo);
    char typeName[51] = {}; ///< empty: the library is not a probe
    char description[201] = {};

    /// SVG texts that live as long as the plug-in is loaded: for 32 pixels, the same for few colours, for
    /// 16 pixels, the same for few colours.
    const char* pictures[4] = {};

    int32_t flagA = 0;
    int32_t detectable = 0;
    int32_t graphScale = 0; ///< the fixed top of the value axis; 0 is automatic
    char valueName[101] = {};
    char valueUnit[101] = {};
};

static_assert(sizeof(TExtServiceInfo) == 504 && offsetof(TExtServiceInfo, pictures) == 256 &&
              offsetof(TExtServiceInfo, flagA) == 288 && offsetof(TExtServiceInfo, valueUnit) == 401);

// What a plug-in, a file "*probe.so" in the program folder, exports.
#pragma GCC visibility push(default)
extern "C" {

/// Called once after loading, and once before unloading. The results are not used.
int EXT_InitService();
int EXT_UninitService();

void EXT_GetInfo(TExtServiceInfo* info);

/// The plug-in allocates and frees its service objects.
CExtService* EXT_CreateService();
void EXT_ReleaseService(CExtService* service);

/// Optional: the plug-in's version.
extern const char EXT_Version[];
}
#pragma GCC visibility pop
