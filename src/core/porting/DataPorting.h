#pragma once

#include "core/porting/SourceDatabase.h"
#include "core/settings/ConfigDatabase.h"
#include "platform/Progress.h"

#include <QCoreApplication>

/// What an import has done, and what it could not do.
struct TImportResult {
    int servers = 0;
    int services = 0;
    int groups = 0;
    int dropped = 0; ///< services of a type that no longer exists
    std::vector<std::string> failures;
};

/// Merges the servers, services and notification groups of another configuration file into ours. It adds rows
/// and never changes those that were there before, so a second import adds the services once more.
class CDataPorting {
    Q_DECLARE_TR_FUNCTIONS(CDataPorting)

public:
    explicit CDataPorting(CConfigDatabase& target) : m_target(target) {}

    /// Throws a CImportError, fit to show, when the file cannot be imported.
    void Open(const std::filesystem::path& file);

    /// 25, 30 or 40, for the program version that wrote the file.
    int Version() const { return m_version; }

    /// The rows that Run may step through.
    int GetRecordCount();

    /// Stops between two rows when the progress is stopped; what has been stored so far stays.
    TImportResult Run(CProgress& progress);

private:
    struct TImported {
        int id;
        int groupId; ///< as the other file named it
    };

    bool IsOld() const { return m_version < kCurrentVersion; }
    std::string_view Table(std::string_view current, std::string_view old) const { return IsOld() ? old : current; }

    void PortDevicesAndServices(CProgress& progress, TImportResult& result);
    void PortServices(int oldDeviceId, int deviceId, CProgress& progress, TImportResult& result);
    std::optional<TServiceRow> ReadService(const CSourceRow& row, int deviceId, TImportResult& result);
    void PortNotifications(CProgress& progress, TImportResult& result);
    void RemapNotifications(const std::map<int, std::pair<int, std::string>>& groups, TImportResult& result);
    void Step(CProgress& progress, const QString& text);

    static constexpr int kOldestVersion = 25;
    static constexpr int kCurrentVersion = 40;

    CConfigDatabase& m_target;
    std::unique_ptr<CSourceDatabase> m_source;
    int m_version = kOldestVersion;
    int m_total = 0;
    int m_step = 1;
    std::vector<TImported> m_imported;
};

/// A sealed secret cannot travel: another user's key does not open it. The copy of an export holds each one
/// in this form, which an import seals again under the key of its user.
std::string MakeSecretsPortable(std::string_view settings);
std::string SealPortableSecrets(std::string_view settings);

/// Writes a consistent copy of the station's configuration to `target`, of mode 0600 and with portable secrets.
/// Throws a CSystemError or a CDatabaseError; the station's own file is refused.
void ExportConfiguration(CConfigDatabase& source, const std::filesystem::path& target);

/// Whether the two paths name one file, whatever route they take.
bool IsSameFile(const std::filesystem::path& one, const std::filesystem::path& other);
