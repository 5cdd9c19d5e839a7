#include "core/porting/DataPorting.h"

#include "base/XmlParser.h"
#include "contract/ExtService.h"
#include "core/porting/SettingsRewrite.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Secret.h"

#include <QByteArray>

#include <sys/stat.h>

namespace {

constexpr TXmlFormat kWithoutRoot{.tags = true, .attributes = true, .self = false};
constexpr auto kBase64 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
constexpr std::string_view kPortablePrefix = "portable1:";
constexpr std::string_view kRetiredType = "Halvex Mailer";

bool IsTokenCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}

/// Replaces each token that begins with `prefix` (and goes on in letters, digits, "-" and "_") by what
/// `convert` makes of it; a token that it gives back empty stays as it was.
std::string ReplaceTokens(std::string_view text, std::string_view prefix,
                          const std::function<std::string(std::string_view)>& convert) {
    std::string output;
    size_t from = 0;
    for (size_t at = text.find(prefix); at != std::string_view::npos; at = text.find(prefix, from)) {
        size_t end = at + prefix.size();
        while (end < text.size() && IsTokenCharacter(text[end]))
            ++end;
        const std::string_view token = text.substr(at, end - at);
        const std::string converted = convert(token);
        output.append(text.substr(from, at - from)).append(converted.empty() ? token : converted);
        from = end;
    }
    return output.append(text.substr(from));
}

/// The notification group that a stored settings text names; kNoNotification when it names none.
int NotificationIdOf(std::string_view settings) {
    const std::unique_ptr<CXmlNode> tree = ParseXml(settings);
    const CXmlNode* notification = tree ? tree->FindPath("alert/notification") : nullptr;
    return notification ? LeadingInt(notification->GetAttribute("id")) : kNoNotification;
}

} // namespace

void CDataPorting::Open(const std::filesystem::path& file) {
    m_source = OpenSourceDatabase(file);
    if (m_source->HasTable("info")) {
        try {
            m_source->ForEachRow("info", {}, [&](const CSourceRow& row) {
                if (row.Text("name") != "version")
                    return true;
                m_version = static_cast<int>(std::atof(row.Text("value").c_str()) * 10 + 0.001);
                return false;
            });
        } catch (const CImportError&) {
            m_version = kOldestVersion;
        }
    }
    if (m_version > kCurrentVersion)
        throw CImportError(tr("It can't read data because version is over 3.0.").toStdString());
    for (const auto& [current, old] :
         {std::pair{"devices", "device"}, {"services", "service"}, {"notifications", "mnggroup"}}) {
        if (!m_source->HasTable(Table(current, old)))
            throw CImportError(
                Fill(tr("%1 cannot be imported: it holds no table %2."), file.string(), Table(current, old))
                    .toStdString());
    }
}

int CDataPorting::GetRecordCount() {
    m_total = 0;
    for (const auto& [current, old] :
         {std::pair{"devices", "device"}, {"services", "service"}, {"notifications", "mnggroup"}})
        m_source->ForEachRow(Table(current, old), {}, [&](const CSourceRow&) { return ++m_total, true; });
    return m_total;
}

TImportResult CDataPorting::Run(CProgress& progress) {
    TImportResult result;
    m_target.Transaction([&] {
        PortDevicesAndServices(progress, result);
        PortNotifications(progress, result);
    });
    return result;
}

void CDataPorting::Step(CProgress& progress, const QString& text) {
    progress.SetText(text);
    progress.SetCount(m_step++, m_total);
}

void CDataPorting::PortDevicesAndServices(CProgress& progress, TImportResult& result) {
    m_source->ForEachRow(Table("devices", "device"), {}, [&](const CSourceRow& row) {
        if (progress.IsStopped())
            return false;
        const std::string& address = row.Text("ip");
        TDeviceRow device{row.Text("group_name"), row.Text("name"), address, row.Text("description"), row.Int("type")};
        if (device.name == address)
            device.name.clear();
        int id = m_target.FindDeviceId(device.groupName, address);
        if (id == 0) {
            id = m_target.InsertRow(device);
            ++result.servers;
            Step(progress, Fill(tr("%1 : Server(%2/%3)"), m_step, device.groupName, address));
        }
        PortServices(row.Int("id"), id, progress, result);
        return true;
    });
}

void CDataPorting::PortServices(int oldDeviceId, int deviceId, CProgress& progress, TImportResult& result) {
    m_source->ForEachRow(
        Table("services", "service"), TRowFilter{"device_id", oldDeviceId}, [&](const CSourceRow& row) {
            if (progress.IsStopped())
                return false;
            const std::optional<TServiceRow> service = ReadService(row, deviceId, result);
            if (!service) {
                Step(progress, Fill(tr("%1 : Delete Halvex Mailer service"), m_step));
                return true;
            }
            const int id = m_target.InsertRow(*service);
            m_imported.push_back(
                {id, m_version == kOldestVersion ? row.Int("mnggroup_id") : NotificationIdOf(service->config)});
            ++result.services;
            Step(progress, Fill(tr("%1 : Service(%2)"), m_step, service->typeName));
            return true;
        });
}

std::optional<TServiceRow> CDataPorting::ReadService(const CSourceRow& row, int deviceId, TImportResult& result) {
    const std::string& name = row.Text("name");
    if (m_version != kOldestVersion) {
        const std::string& config = row.Text("config");
        return TServiceRow{deviceId, RenameServiceType(name),
                           SealPortableSecrets(m_version == kCurrentVersion ? config : ConvertSettings30(config))};
    }
    if (name == kRetiredType) {
        ++result.dropped;
        return std::nullopt;
    }
    TOldService25 old{.type = name, .settings = row.Text("config"), .groupId = row.Int("mnggroup_id")};
    if (const size_t slash = name.find('/'); slash != std::string::npos && slash > 0) {
        old.type = name.substr(0, slash);
        old.subName = name.substr(slash + 1);
    }
    m_source->ForEachRow("mnggroup", TRowFilter{"id", old.groupId}, [&](const CSourceRow& group) {
        old.groupSettings = group.Text("config");
        return false;
    });
    return TServiceRow{deviceId, RenameServiceType(old.type), SealPortableSecrets(ConvertSettings25(old))};
}

void CDataPorting::PortNotifications(CProgress& progress, TImportResult& result) {
    std::map<int, std::pair<int, std::string>> groups;
    m_source->ForEachRow(Table("notifications", "mnggroup"), {}, [&](const CSourceRow& row) {
        if (progress.IsStopped())
            return false;
        const std::string& config = row.Text("config");
        const std::string text = RenameGroupElements(m_version == kOldestVersion ? ConvertGroup25(config) : config);
        const TNotificationRow group{row.Text("name"), SealPortableSecrets(text)};
        groups[row.Int("id")] = {m_target.InsertRow(group), group.name};
        ++result.groups;
        Step(progress, Fill(tr("%1 : Notifications(%2)"), m_step, group.name));
        return true;
    });
    RemapNotifications(groups, result);
}

// Each service is remapped once, from the id that the other file gave it. An id that was not imported would
// name an unrelated group of ours, so the service is left without one.
void CDataPorting::RemapNotifications(const std::map<int, std::pair<int, std::string>>& groups, TImportResult& result) {
    for (const auto& [id, oldGroup] : m_imported) {
        if (oldGroup == kNoNotification)
            continue;
        const std::optional<std::string> settings = m_target.ReadServiceConfig(id);
        const std::unique_ptr<CXmlNode> tree = settings ? ParseXml(*settings) : nullptr;
        CXmlNode* notification = tree ? tree->FindPath("alert/notification") : nullptr;
        if (!notification) {
            result.failures.push_back(Fill(tr("The notification of service %1 could not be read."), id).toStdString());
            continue;
        }
        const auto group = groups.find(oldGroup);
        notification->SetAttributeNum("id", group != groups.end() ? group->second.first : kNoNotification);
        if (group == groups.end())
            notification->SetAttribute("name", "");
        m_target.UpdateServiceConfig(id, tree->ToString(kWithoutRoot));
    }
    m_imported.clear();
}

std::string MakeSecretsPortable(std::string_view settings) {
    return ReplaceTokens(settings, CSecret::kSealedPrefix, [](std::string_view sealed) -> std::string {
        try {
            const std::string plain = CSecret::FromStored(std::string(sealed)).Reveal();
            return std::string(kPortablePrefix) + QByteArray::fromStdString(plain).toBase64(kBase64).toStdString();
        } catch (const CSystemError&) {
            return {}; // it stays sealed, and fails where it is used, as it fails here
        }
    });
}

std::string SealPortableSecrets(std::string_view settings) {
    return ReplaceTokens(settings, kPortablePrefix, [](std::string_view portable) {
        const QByteArray encoded = QByteArray::fromStdString(std::string(portable.substr(kPortablePrefix.size())));
        return CSecret::FromPlain(QByteArray::fromBase64(encoded, kBase64).toStdString()).Stored();
    });
}

bool IsSameFile(const std::filesystem::path& one, const std::filesystem::path& other) {
    struct stat first {};
    struct stat second {};
    return stat(one.c_str(), &first) == 0 && stat(other.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

void ExportConfiguration(CConfigDatabase& source, const std::filesystem::path& target) {
    if (IsSameFile(source.File(), target))
        throw CSystemError(kErrorAccessDenied, "export", target);
    const std::filesystem::path temporary = target.parent_path() / ("." + target.filename().string() + ".part");
    std::filesystem::remove(temporary);
    try {
        { const CFile created(temporary, O_CREAT | O_EXCL | O_WRONLY, kPrivateFile); }
        source.BackupTo(temporary);
        {
            CDatabase copy(temporary);
            copy.Transaction([&] {
                const std::pair<const char*, const char*> columns[] = {
                    {"services", "config"}, {"notifications", "config"}, {"info", "value"}};
                for (const auto& [table, column] : columns) {
                    std::vector<std::pair<int64_t, std::string>> changed;
                    copy.Query(fmt::format("SELECT rowid, {} FROM {}", column, table), {}, [&](const CSqlRow& row) {
                        std::string text = row.Text(1);
                        if (text.find(CSecret::kSealedPrefix) != std::string::npos)
                            changed.emplace_back(row.Int(0), MakeSecretsPortable(text));
                    });
                    for (const auto& [rowid, text] : changed)
                        copy.Execute(fmt::format("UPDATE {} SET {} = ? WHERE rowid = ?", table, column), {text, rowid});
                }
            });
        }
        std::filesystem::permissions(temporary,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        std::filesystem::rename(temporary, target);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
}
