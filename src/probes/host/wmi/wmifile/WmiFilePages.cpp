#include "probes/host/wmi/common/WmiPages.h"
#include "probes/host/wmi/wmifile/WmiFileService.h"
#include "widgets/Form.h"

#include <QLineEdit>
#include <QSpinBox>

namespace {

constexpr int kMaxKilobytes = 4194304;
constexpr int kMaxPathLength = 260;

class CPageWmiFile : public CWmiPage {
    Q_DECLARE_TR_FUNCTIONS(WmiFileProbe)

public:
    explicit CPageWmiFile(TWmiFileSettings& settings)
        : CWmiPage(tr("File size"), THelpTopic{"svc_windows filesize.htm#adv"}), m_settings(settings) {
        AddGroup(tr("File size"), tr("Enter the file's path on the server, such as C:\\logs\\app.log, and the size in "
                                     "KB that it may not exceed. 0 means no limit."));
        m_path = AddRow(tr("File name :"), BindText("path", settings.path, kMaxPathLength));
        AddRow(tr("Max size (KB) :"), BindNumber("maxSize", settings.maxSize, 0, kMaxKilobytes));
    }

    bool OnApply() override {
        return !m_settings.path.empty() || Refuse(tr("The file name and size are required."), m_path);
    }

private:
    TWmiFileSettings& m_settings;
    QLineEdit* m_path;
};

} // namespace

void CWmiFileService::AddPages(CSheet& sheet, TWmiFileSettings& draft) {
    sheet.AddPage<CPageWmiBasic>(Host(), draft, THelpTopic{"svc_windows filesize.htm#basic"});
    sheet.AddPage<CPageWmiFile>(draft);
}
