#include "core/model/ProbePluginRegistry.h"

#include "base/Text.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Notice.h"
#include "platform/Process.h"

#include <QDir>

#include <set>

namespace {

constexpr auto kCheckTime = std::chrono::seconds(60);

/// The plug-ins whose first calls fault or hang, found by making those calls in a program of its own, so that
/// such a plug-in cannot end the station. Without that program every plug-in passes.
std::set<std::filesystem::path> FaultingPlugins(std::vector<std::filesystem::path> files) {
    std::set<std::filesystem::path> faulting;
    const std::filesystem::path checker = ProgramFolder() / "probecheck";
    const CStopSignal never;
    while (!files.empty() && std::filesystem::exists(checker)) {
        std::vector<std::string> arguments;
        for (const std::filesystem::path& file : files)
            arguments.push_back(std::filesystem::absolute(file).string());
        std::string passed;
        try {
            CProcess check({.program = checker, .arguments = arguments});
            try {
                check.Wait(CDeadline(kCheckTime, never));
            } catch (const CSystemError&) {
                // the plug-in after the last that passed hangs
            }
            passed = check.Output();
        } catch (const CSystemError& error) {
            qWarning("%s", error.what());
            break;
        }
        const auto count = static_cast<size_t>(std::ranges::count(passed, '\n'));
        if (count >= files.size())
            break;
        faulting.insert(files[count]);
        files.erase(files.begin(), files.begin() + static_cast<ptrdiff_t>(count) + 1);
    }
    return faulting;
}

} // namespace

CProbePluginRegistry::CProbePluginRegistry() : CProbePluginRegistry(ProgramFolder()) {
    QDir::setCurrent(ToQString(ProgramFolder()));
}

CProbePluginRegistry::CProbePluginRegistry(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const QString& name : QDir(ToQString(folder)).entryList({"*probe.so"}, QDir::Files, QDir::Name))
        files.push_back(folder / name.toStdString());
    const std::set<std::filesystem::path> faulting = FaultingPlugins(files);

    QString failed;
    for (const std::filesystem::path& file : files) {
        const QString name = ToQString(file.filename());
        try {
            if (faulting.contains(file))
                throw std::runtime_error("its first calls fault");
            Insert(std::make_shared<CProbePlugin>(file));
        } catch (const std::exception& error) {
            qWarning("%s: %s", qUtf8Printable(name), error.what());
            failed += name + '\n';
        }
    }
    if (!failed.isEmpty())
        PostNotice(Fill(tr("Failed to load the following plugin dll.\n\n%1"), failed));
}

const CProbePlugin* CProbePluginRegistry::Find(std::string_view typeName) const {
    const auto found = std::ranges::lower_bound(m_plugins, typeName, TLessNoCase(), &CProbePlugin::TypeName);
    return found != m_plugins.end() && EqualsNoCase((*found)->TypeName(), typeName) ? found->get() : nullptr;
}

void CProbePluginRegistry::Insert(std::shared_ptr<const CProbePlugin> plugin) {
    const std::string_view typeName = plugin->TypeName();
    if (typeName.empty())
        return;
    if (!m_default && (EqualsNoCase(typeName, "PING") || EqualsNoCase(typeName, "ICMP")))
        m_default = plugin.get();
    const auto place = std::ranges::upper_bound(m_plugins, typeName, TLessNoCase(), &CProbePlugin::TypeName);
    m_plugins.insert(place, std::move(plugin));
}
