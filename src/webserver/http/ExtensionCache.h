#pragma once

#include "webserver/http/ExtensionModule.h"

#include <map>
#include <mutex>

/// Keeps each extension module loaded from its first request on. Callable from any thread.
class CExtensionCache {
public:
    /// Null when it cannot be loaded; the next request tries again.
    const CExtensionModule* Find(const std::filesystem::path& file);

private:
    std::mutex m_mutex;
    std::map<std::filesystem::path, std::unique_ptr<CExtensionModule>> m_modules;
};
