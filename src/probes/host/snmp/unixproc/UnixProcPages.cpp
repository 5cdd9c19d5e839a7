#include "base/Text.h"
#include "probes/host/snmp/common/SnmpPages.h"
#include "probes/host/snmp/unixproc/UnixProcService.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

class CPageSnmpProc : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(UnixProcProbe)

public:
    CPageSnmpProc(const std::string& host, TUnixProcSettings& settings)
        : CProbePage(tr("Process"), THelpTopic{"svc_unixproc.htm#adv"}), m_settings(settings) {
        AddGroup(tr("Process"), tr("Search for a process that the agent watches. The agent decides how many copies "
                                   "of it must run; the service fails while the agent reports an error."));
        m_process = AddItemRow(tr("Process :"), settings.process, [this, host] {
            const TPickerColumn column{tr("Select a process"), "1.3.6.1.4.1.2021.2.1.2",
                                       tr("Getting the list of process..."), tr("List of process :"),
                                       THelpTopic{"svc_unixproc.htm#adv"}};
            CTablePickerDlg picker(this, column, host, m_settings.community, m_settings.process);
            if (picker.exec() == QDialog::Accepted) {
                m_settings.process = picker.Choice();
                m_process->setText(ToQString(m_settings.process));
            }
        });
    }

    bool OnApply() override {
        return !m_settings.process.empty() || Refuse(tr("A process is required."), SearchButton());
    }

private:
    TUnixProcSettings& m_settings;
    QLineEdit* m_process;
};

} // namespace

void CUnixProcService::AddPages(CSheet& sheet, TUnixProcSettings& draft) {
    sheet.AddPage<CPageSnmpBasic>(Host(), draft.community, THelpTopic{"svc_unixproc.htm#basic"});
    sheet.AddPage<CPageSnmpProc>(Host(), draft);
}
