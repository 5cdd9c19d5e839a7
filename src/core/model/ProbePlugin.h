#pragma once

#include "contract/ProbeExports.h"
#include "core/model/PluginCalls.h"

#include <filesystem>
#include <memory>

/// One loaded probe library. It stays initialised for as long as one of its service objects lives.
class CProbePlugin : public std::enable_shared_from_this<CProbePlugin> {
public:
    /// Throws when the file cannot be loaded, lacks an export or fails to initialise.
    explicit CProbePlugin(const std::filesystem::path& path);
    ~CProbePlugin();
    CProbePlugin(const CProbePlugin&) = delete;
    CProbePlugin& operator=(const CProbePlugin&) = delete;

    const TExtServiceInfo& Info() const { return m_info; }
    std::string_view TypeName() const { return m_info.typeName; }
    const std::string& Version() const { return m_version; }
    const std::filesystem::path& Path() const { return m_path; }

    /// A new service object, which goes back to the plug-in with its last owner. Null when the plug-in fails.
    std::shared_ptr<CExtService> CreateService() const;

    /// The same with its settings; also null when they are refused.
    std::shared_ptr<CExtService> CreateService(std::string_view settings) const;

    /// Notes, where a crash leaves them, that this thread calls the plug-in for a service that is not stored, on
    /// that server, while the note lives.
    CPluginCallNote NoteCalls(std::string_view server, PluginCall call) const {
        return {m_path, kNoService, server, TypeName(), call};
    }

private:
    template <class Symbol>
    Symbol* Require(const char* name) const;

    std::filesystem::path m_path;
    std::unique_ptr<void, int (*)(void*)> m_module;
    decltype(EXT_UninitService)* m_uninitService;
    decltype(EXT_CreateService)* m_createService;
    decltype(EXT_ReleaseService)* m_releaseService;
    TExtServiceInfo m_info;
    std::string m_version = "0.0.0.0";
};

/// SetConfig, with an exception counted as a refusal.
bool TrySetConfig(CExtService& object, std::string_view settings);
