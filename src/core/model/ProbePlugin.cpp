#include "core/model/ProbePlugin.h"

#include "base/Text.h"

#include <dlfcn.h>

#include <cstring>
#include <stdexcept>

namespace {

/// False when the plug-in's code threw, whatever it was.
bool Guarded(const auto& call) {
    try {
        call();
        return true;
    } catch (...) {
        return false;
    }
}

void* OpenModule(const std::filesystem::path& path) {
    // The code stays mapped after dlclose: Qt and the thread library keep pointers into whatever has used them.
    void* module = dlopen(std::filesystem::absolute(path).c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!module)
        throw std::runtime_error(dlerror());
    return module;
}

/// Makes a text end within its field, so that nobody reads past it; a text without its zero loses what does not
/// fit beside one, and never a part of a character.
template <size_t N>
void EndWithinField(char (&field)[N]) {
    const std::string_view text(field, strnlen(field, N));
    const size_t kept = CutToBytes(text, N - 1).size();
    std::memset(field + kept, 0, N - kept);
}

} // namespace

template <class Symbol>
Symbol* CProbePlugin::Require(const char* name) const {
    void* symbol = dlsym(m_module.get(), name);
    if (!symbol)
        throw std::runtime_error(std::string(name) + " is not exported");
    return reinterpret_cast<Symbol*>(symbol);
}

CProbePlugin::CProbePlugin(const std::filesystem::path& path)
    : m_path(path),
      m_module(OpenModule(path), dlclose),
      m_uninitService(Require<decltype(EXT_UninitService)>("EXT_UninitService")),
      m_createService(Require<decltype(EXT_CreateService)>("EXT_CreateService")),
      m_releaseService(Require<decltype(EXT_ReleaseService)>("EXT_ReleaseService")) {
    const auto initService = Require<decltype(EXT_InitService)>("EXT_InitService");
    const auto getInfo = Require<decltype(EXT_GetInfo)>("EXT_GetInfo");
    if (const void* version = dlsym(m_module.get(), "EXT_Version"))
        m_version = static_cast<const char*>(version);

    if (!Guarded(initService))
        throw std::runtime_error("EXT_InitService failed");
    if (!Guarded([&] { getInfo(&m_info); })) {
        Guarded(m_uninitService);
        throw std::runtime_error("EXT_GetInfo failed");
    }
    m_info.size = sizeof m_info;
    EndWithinField(m_info.typeName);
    EndWithinField(m_info.description);
    EndWithinField(m_info.valueName);
    EndWithinField(m_info.valueUnit);
}

CProbePlugin::~CProbePlugin() {
    Guarded(m_uninitService);
}

std::shared_ptr<CExtService> CProbePlugin::CreateService() const {
    CExtService* object = nullptr;
    Guarded([&] { object = m_createService(); });
    if (!object)
        return nullptr;
    return {object, [plugin = shared_from_this()](CExtService* released) {
                Guarded([&] { plugin->m_releaseService(released); });
            }};
}

std::shared_ptr<CExtService> CProbePlugin::CreateService(std::string_view settings) const {
    std::shared_ptr<CExtService> object = CreateService();
    return object && TrySetConfig(*object, settings) ? object : nullptr;
}

bool TrySetConfig(CExtService& object, std::string_view settings) {
    bool accepted = false;
    Guarded([&] { accepted = object.SetConfig(settings); });
    return accepted;
}
