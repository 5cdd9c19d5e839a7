#include "base/Text.h"
#include "probes/host/snmp/common/SnmpPages.h"
#include "probes/host/snmp/unixdisk/UnixDiskService.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

class CPageSnmpDisk : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(UnixDiskProbe)

public:
    CPageSnmpDisk(const std::string& host, TUnixDiskSettings& settings)
        : CProbePage(tr("Disk"), THelpTopic{"svc_unixdisk.htm#adv"}), m_settings(settings) {
        AddGroup(tr("Disk"), tr("Search for a disk that the agent watches, and enter the usage that it may reach. "
                                "0 means no limit."));
        m_path = AddItemRow(tr("Disk path :"), settings.path, [this, host] {
            const TPickerColumn column{
                tr("Select a path"), "1.3.6.1.4.1.2021.9.1.2", tr("Getting the list of disk path..."),
                tr("List of path where the disk is mounted :"), THelpTopic{"svc_unixdisk.htm#adv"}};
            CTablePickerDlg picker(this, column, host, m_settings.community, m_settings.path);
            if (picker.exec() == QDialog::Accepted) {
                m_settings.path = picker.Choice();
                m_path->setText(ToQString(m_settings.path));
            }
        });
        AddRow(tr("Max usage (%) :"), BindNumber("maxUsage", settings.maxUsage, 0, 100));
    }

    bool OnApply() override {
        return !m_settings.path.empty() || Refuse(tr("A disk path is required."), SearchButton());
    }

private:
    TUnixDiskSettings& m_settings;
    QLineEdit* m_path;
};

} // namespace

void CUnixDiskService::AddPages(CSheet& sheet, TUnixDiskSettings& draft) {
    sheet.AddPage<CPageSnmpBasic>(Host(), draft.community, THelpTopic{"svc_unixdisk.htm#basic"});
    sheet.AddPage<CPageSnmpDisk>(Host(), draft);
}
