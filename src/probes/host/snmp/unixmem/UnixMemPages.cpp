#include "base/Text.h"
#include "probes/host/snmp/common/SnmpPages.h"
#include "probes/host/snmp/unixmem/UnixMemService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr int kMaxThreshold = 4194304;

std::vector<TManagedItem> MemoryItems() {
    return {
        {"memTotalSwap", QCoreApplication::translate("UnixMemProbe", "Total Swap Size configured for the host"),
         ".1.3.6.1.4.1.2021.4.3.0"},
        {"memAvailSwap", QCoreApplication::translate("UnixMemProbe", "Available Swap Space on the host"),
         ".1.3.6.1.4.1.2021.4.4.0"},
        {"memTotalReal", QCoreApplication::translate("UnixMemProbe", "Total Real/Physical Memory Size on the host"),
         ".1.3.6.1.4.1.2021.4.5.0"},
        {"memTotalFree", QCoreApplication::translate("UnixMemProbe", "Total Available Memory on the host"),
         ".1.3.6.1.4.1.2021.4.11.0"},
        {"memShared", QCoreApplication::translate("UnixMemProbe", "Total Shared Memory"), ".1.3.6.1.4.1.2021.4.13.0"},
        {"memBuffer", QCoreApplication::translate("UnixMemProbe", "Total Buffered Memory"), ".1.3.6.1.4.1.2021.4.14.0"},
        {"memCached", QCoreApplication::translate("UnixMemProbe", "Total Cached Memory"), ".1.3.6.1.4.1.2021.4.15.0"},
    };
}

class CPageSnmpMem : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(UnixMemProbe)

public:
    explicit CPageSnmpMem(TUnixMemSettings& settings)
        : CProbePage(tr("Memory"), THelpTopic{"svc_unixmem.htm#adv"}), m_settings(settings) {
        AddGroup(tr("Memory"), tr("Choose the memory figure to watch and, if you wish, the condition that its value "
                                  "in megabytes must meet."));
        m_item = AddItemRow(tr("Managed item :"), settings.name, [this] {
            CItemChooserDlg chooser(this, MemoryItems(), m_settings.name, m_settings.oid);
            if (chooser.exec() == QDialog::Accepted) {
                m_settings.name = chooser.Name();
                m_settings.oid = chooser.Oid();
            }
            m_item->setText(ToQString(m_settings.name));
        });
        auto* compare = AddRow(BindCheck("compare", tr("Return value must be "), settings.compare));
        m_operator = AddRow(tr("Condition :"), BindChoice("operator", OperatorTexts(), settings.operatorIndex));
        auto* threshold = AddRow(tr("Threshold (MB) :"), BindNumber("threshold", settings.threshold, 0, kMaxThreshold));
        EnableWith(compare, {m_operator, threshold});
    }

    bool OnApply() override {
        if (m_settings.name.empty())
            return Refuse(tr("A managed item is required."), SearchButton());
        if (m_settings.compare && m_operator->currentIndex() < 0)
            return Refuse(tr("Comparison type is required."), m_operator);
        return true;
    }

private:
    TUnixMemSettings& m_settings;
    QLineEdit* m_item;
    QComboBox* m_operator;
};

} // namespace

void CUnixMemService::AddPages(CSheet& sheet, TUnixMemSettings& draft) {
    sheet.AddPage<CPageSnmpBasic>(Host(), draft.community, THelpTopic{"svc_unixmem.htm#basic"});
    sheet.AddPage<CPageSnmpMem>(draft);
}
