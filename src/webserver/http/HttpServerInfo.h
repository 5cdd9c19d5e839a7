#pragma once

#include <cstdint>

/// The settings of a web server. The texts are copied, and a null one counts as empty.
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

    /// Served for a URL that names a folder; empty for "default.htm".
    const char* DefaultDocument = nullptr;
};
