#include "webserver/http/ExtensionCache.h"

const CExtensionModule* CExtensionCache::Find(const std::filesystem::path& file) {
    const std::scoped_lock lock(m_mutex);
    std::unique_ptr<CExtensionModule>& module = m_modules[file];
    if (!module)
        module = CExtensionModule::Load(file);
    return module.get();
}
