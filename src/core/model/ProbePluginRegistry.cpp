#include "core/model/ProbePluginRegistry.h"

#include "base/Text.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Notice.h"

#include <QDir>

CProbePluginRegistry::CProbePluginRegistry() : CProbePluginRegistry(ProgramFolder()) {
    QDir::setCurrent(ToQString(ProgramFolder()));
}

CProbePluginRegistry::CProbePluginRegistry(const std::filesystem::path& folder) {
    QString failed;
    for (const QString& name : QDir(ToQString(folder)).entryList({"*probe.so"}, QDir::Files, QDir::Name)) {
        try {
            Insert(std::make_shared<CProbePlugin>(folder / name.toStdString()));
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
