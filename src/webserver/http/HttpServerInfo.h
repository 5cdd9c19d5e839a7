#pragma once

#include <cstddef>
#include <cstdint>

/// The settings of a web server. The texts are copied, and a null one counts as empty. Host programs are built to
/// this order and these offsets, so they must not change.
struct THttpServerInfo {
    /// Dotted IPv4; empty for every local address.
    const char* Address = nullptr;
    uint16_t Port = 0;
    const char* RootFolder = nullptr;

    /// 0: admit the clients of AllowedList, or everybody when that is empty. Otherwise: admit all but the
    /// clients of RefusedList. CAddressList describes the lists.
    int32_t FilterMode = 0;
    const char* RefusedList = nullptr;
    const char* AllowedList = nullptr;

    /// Not read; they keep their place in the record.
    uint32_t Reserved1 = 0;
    uint32_t Reserved2 = 0;

    /// Served for a URL that names a folder; empty for "default.htm".
    const char* DefaultDocument = nullptr;
};

static_assert(offsetof(THttpServerInfo, Port) == 1 * sizeof(void*));
static_assert(offsetof(THttpServerInfo, RootFolder) == 2 * sizeof(void*));
static_assert(offsetof(THttpServerInfo, FilterMode) == 3 * sizeof(void*));
static_assert(offsetof(THttpServerInfo, RefusedList) == 4 * sizeof(void*));
static_assert(offsetof(THttpServerInfo, AllowedList) == 5 * sizeof(void*));
static_assert(offsetof(THttpServerInfo, Reserved1) == 6 * sizeof(void*));
static_assert(offsetof(THttpServerInfo, Reserved2) == 6 * sizeof(void*) + 4);
static_assert(offsetof(THttpServerInfo, DefaultDocument) == 6 * sizeof(void*) + 8);
