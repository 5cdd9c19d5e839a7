#include "probes/host/wmi/common/WmiPages.h"
#include "probes/host/wmi/wmiproc/WmiProcessService.h"
#include "widgets/Form.h"

#include <QLineEdit>

namespace {

constexpr int kMaxNameLength = 260;

class CPageWmiProc : public CWmiPage {
    Q_DECLARE_TR_FUNCTIONS(WmiProcessProbe)

public:
    explicit CPageWmiProc(TWmiProcessSettings& settings)
        : CWmiPage(tr("Process"), THelpTopic{"svc_wmi process.htm#adv"}), m_settings(settings) {
        AddGroup(tr("Process"), tr("Enter the program's file name with its extension, such as notepad.exe. Its case "
                                   "does not matter."));
        m_name = AddRow(tr("Process name :"), BindText("name", settings.name, kMaxNameLength));
    }

    bool OnApply() override {
        return !m_settings.name.empty() ||
               Refuse(tr("Specify a valid process name(including file extention)."), m_name);
    }

private:
    TWmiProcessSettings& m_settings;
    QLineEdit* m_name;
};

} // namespace

void CWmiProcessService::AddPages(CSheet& sheet, TWmiProcessSettings& draft) {
    sheet.AddPage<CPageWmiBasic>(Host(), draft, THelpTopic{"svc_wmi process.htm#basic"});
    sheet.AddPage<CPageWmiProc>(draft);
}
