#include "base/Text.h"
#include "probes/host/wmi/common/WmiPages.h"
#include "probes/host/wmi/wmiprocmem/WmiProcMemService.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr int kMaxKilobytes = 4194304;

class CPageWmiMem : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(WmiProcMemProbe)

public:
    CPageWmiMem(const std::string& host, TWmiProcMemSettings& settings)
        : CProbePage(tr("Memory"), THelpTopic{"svc_windows procmem.htm#adv"}), m_settings(settings) {
        AddGroup(tr("Memory"), tr("Choose the process to watch, and enter the working set in KB that it may not "
                                  "reach. 0 means no limit."));
        m_item = AddItemRow(tr("Process :"), settings.process, [this, host] {
            CWmiPickerDlg picker(this,
                                 {tr("Select a process"),
                                  "SELECT * FROM Win32_PerfRawData_PerfProc_Process",
                                  "Name",
                                  {"_Total"},
                                  tr("Getting the list of process..."),
                                  tr("List of processes :"),
                                  THelpTopic{"svc_windows procmem.htm#adv"}},
                                 host, m_settings, m_settings.process);
            if (picker.exec() == QDialog::Accepted)
                m_settings.process = picker.Choice();
            m_item->setText(ToQString(m_settings.process));
        });
        AddRow(tr("Max usage (KB) :"), BindNumber("maxUsage", settings.maxUsage, 0, kMaxKilobytes));
    }

    bool OnApply() override {
        return !m_settings.process.empty() || Refuse(tr("The managed process is required."), SearchButton());
    }

private:
    TWmiProcMemSettings& m_settings;
    QLineEdit* m_item;
};

} // namespace

void CWmiProcMemService::AddPages(CSheet& sheet, TWmiProcMemSettings& draft) {
    sheet.AddPage<CPageWmiBasic>(Host(), draft, THelpTopic{"svc_windows procmem.htm#basic"});
    sheet.AddPage<CPageWmiMem>(Host(), draft);
}
