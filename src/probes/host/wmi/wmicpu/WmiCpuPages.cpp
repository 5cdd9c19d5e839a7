#include "base/Text.h"
#include "probes/host/wmi/common/WmiPages.h"
#include "probes/host/wmi/wmicpu/WmiCpuService.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

class CPageWmiCpu : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(WmiCpuProbe)

public:
    CPageWmiCpu(const std::string& host, TWmiCpuSettings& settings)
        : CProbePage(tr("CPU"), THelpTopic{"svc_windows cpu.htm#adv"}), m_settings(settings) {
        AddGroup(tr("CPU"), tr("Choose the process to watch, or _Total for the whole processor, and enter the "
                               "usage that it may not reach. 0 means no limit."));
        m_item = AddItemRow(tr("Process :"), settings.process, [this, host] {
            CWmiPickerDlg picker(this,
                                 {tr("Select a process"),
                                  "SELECT Name FROM Win32_PerfRawData_PerfProc_Process",
                                  "Name",
                                  {},
                                  tr("Getting the list of process..."),
                                  tr("List of processes :"),
                                  THelpTopic{"svc_windows cpu.htm#adv"}},
                                 host, m_settings, m_settings.process);
            if (picker.exec() == QDialog::Accepted)
                m_settings.process = picker.Choice();
            m_item->setText(ToQString(m_settings.process));
        });
        AddRow(tr("Max usage (%) :"), BindNumber("maxUsage", settings.maxUsage, 0, 100));
    }

    bool OnApply() override {
        return !m_settings.process.empty() || Refuse(tr("A managed item is required."), SearchButton());
    }

private:
    TWmiCpuSettings& m_settings;
    QLineEdit* m_item;
};

} // namespace

void CWmiCpuService::AddPages(CSheet& sheet, TWmiCpuSettings& draft) {
    sheet.AddPage<CPageWmiBasic>(Host(), draft, THelpTopic{"svc_windows cpu.htm#basic"});
    sheet.AddPage<CPageWmiCpu>(Host(), draft);
}
