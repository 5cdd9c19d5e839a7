#pragma once

#include "core/model/ProbePlugin.h"
#include "core/settings/ProcessWide.h"

#include <QCoreApplication>

#include <chrono>
#include <vector>

/// The probe plug-ins of a folder. It does not change once built, so any thread may read it.
class CProbePluginRegistry : public CProcessWide<CProbePluginRegistry> {
    Q_DECLARE_TR_FUNCTIONS(CProbePluginRegistry)

public:
    /// Loads those of the program folder, and makes it the current folder: relative paths in settings start there.
    CProbePluginRegistry();

    /// How long the first calls of the plug-ins may take before the one that holds them up is taken to hang.
    static constexpr std::chrono::milliseconds kCheckTime = std::chrono::seconds(60);

    /// Loads every "*probe.so" of the folder. The files that fail are named to the user in one notice. The
    /// checker is the program that tries each plug-in first; when it is empty, the program folder's probecheck.
    explicit CProbePluginRegistry(const std::filesystem::path& folder, const std::filesystem::path& checker = {},
                                  std::chrono::milliseconds checkTime = kCheckTime);

    /// In the order of their type names, whatever the case.
    const std::vector<std::shared_ptr<const CProbePlugin>>& Plugins() const { return m_plugins; }

    /// Ignores case. Null when there is no such type.
    const CProbePlugin* Find(std::string_view typeName) const;

    /// The type that every server is taken to have: "PING" or "ICMP". May be null.
    const CProbePlugin* DefaultPlugin() const { return m_default; }

private:
    void Insert(std::shared_ptr<const CProbePlugin> plugin);

    std::vector<std::shared_ptr<const CProbePlugin>> m_plugins;
    const CProbePlugin* m_default = nullptr;
};

inline CProbePluginRegistry& GetProbePluginRegistry() {
    return CProbePluginRegistry::Instance();
}
