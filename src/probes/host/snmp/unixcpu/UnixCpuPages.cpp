#include "base/Text.h"
#include "probes/host/snmp/common/SnmpPages.h"
#include "probes/host/snmp/unixcpu/UnixCpuService.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

std::vector<TManagedItem> CpuItems() {
    return {
        {"ssCpuUser",
         QCoreApplication::translate("UnixCpuProbe",
                                     "percentages of user CPU time. Deprecated, replaced by the ssCpuRawUser object"),
         ".1.3.6.1.4.1.2021.11.9.0"},
        {"ssCpuSystem",
         QCoreApplication::translate(
             "UnixCpuProbe", "percentages of system CPU time. Deprecated, replaced by of the ssCpuRawSystem object"),
         ".1.3.6.1.4.1.2021.11.10.0"},
        {"ssCpuIdle",
         QCoreApplication::translate(
             "UnixCpuProbe", "percentages of idle CPU time. Deprecated, replaced by of the\tssCpuRawIdle object"),
         ".1.3.6.1.4.1.2021.11.11.0"},
    };
}

class CPageSnmpCpu : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(UnixCpuProbe)

public:
    explicit CPageSnmpCpu(TUnixCpuSettings& settings)
        : CProbePage(tr("CPU"), THelpTopic{"svc_unixcpu.htm#adv"}), m_settings(settings) {
        AddGroup(tr("CPU"), tr("Choose the CPU time to watch, and enter the percentage that it may reach. 0 means no "
                               "limit."));
        m_item = AddItemRow(tr("Managed item :"), settings.name, [this] {
            CItemChooserDlg chooser(this, CpuItems(), m_settings.name, m_settings.oid);
            if (chooser.exec() == QDialog::Accepted) {
                m_settings.name = chooser.Name();
                m_settings.oid = chooser.Oid();
            }
            m_item->setText(ToQString(m_settings.name));
        });
        AddRow(tr("Max usage (%) :"), BindNumber("maxUsage", settings.maxUsage, 0, 100));
    }

    bool OnApply() override {
        return !m_settings.name.empty() || Refuse(tr("A managed item is required."), SearchButton());
    }

private:
    TUnixCpuSettings& m_settings;
    QLineEdit* m_item;
};

} // namespace

void CUnixCpuService::AddPages(CSheet& sheet, TUnixCpuSettings& draft) {
    sheet.AddPage<CPageSnmpBasic>(Host(), draft.community, THelpTopic{"svc_unixcpu.htm#basic"});
    sheet.AddPage<CPageSnmpCpu>(draft);
}
