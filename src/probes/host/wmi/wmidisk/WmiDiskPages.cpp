#include "probes/host/wmi/common/WmiPages.h"
#include "probes/host/wmi/wmidisk/WmiDiskService.h"
#include "widgets/Form.h"

#include <QLineEdit>
#include <QSpinBox>

namespace {

constexpr int kMaxMegabytes = 4194304;

bool IsDrive(const std::string& drive) {
    return drive.size() == 2 && std::isalpha(uint8_t(drive[0])) && drive[1] == ':';
}

class CPageWmiDisk : public CWmiPage {
    Q_DECLARE_TR_FUNCTIONS(WmiDiskProbe)

public:
    explicit CPageWmiDisk(TWmiDiskSettings& settings)
        : CWmiPage(tr("Disk"), THelpTopic{"svc_windows disk.htm#adv"}), m_settings(settings) {
        AddGroup(tr("Disk"), tr("Enter the drive, such as C:, and the free space in MB that it must keep. 0 means no "
                                "limit."));
        m_drive = AddRow(tr("Drive :"), BindText("drive", settings.drive, 2));
        AddRow(tr("Free space limit (MB) :"), BindNumber("freeSpace", settings.freeSpace, 0, kMaxMegabytes));
    }

    bool OnApply() override {
        if (IsDrive(m_settings.drive))
            return true;
        m_drive->selectAll();
        return Refuse(tr("The name of disk drive is invalid."), m_drive);
    }

private:
    TWmiDiskSettings& m_settings;
    QLineEdit* m_drive;
};

} // namespace

void CWmiDiskService::AddPages(CSheet& sheet, TWmiDiskSettings& draft) {
    sheet.AddPage<CPageWmiBasic>(Host(), draft, THelpTopic{"svc_windows disk.htm#basic"});
    sheet.AddPage<CPageWmiDisk>(draft);
}
