#include "base/Text.h"
#include "probes/host/snmp/common/SnmpPages.h"
#include "probes/host/snmp/unixload/UnixLoadService.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr double kMaxThreshold = 10000;

class CPageSnmpLoad : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(UnixLoadProbe)

public:
    CPageSnmpLoad(const std::string& host, TUnixLoadSettings& settings)
        : CProbePage(tr("Load Average"), THelpTopic{"svc_unixload.htm#adv"}), m_settings(settings) {
        AddGroup(tr("Load average"), tr("Search for a load average that the agent reports, and enter the load that "
                                        "it may reach. 0 means no limit."));
        m_item = AddItemRow(tr("Managed item :"), settings.item, [this, host] {
            const TPickerColumn column{tr("Select a load average"), "1.3.6.1.4.1.2021.10.1.2",
                                       tr("Getting the list of load average..."), tr("List of load average :"),
                                       THelpTopic{"svc_unixload.htm#adv"}};
            CTablePickerDlg picker(this, column, host, m_settings.community, m_settings.item);
            if (picker.exec() == QDialog::Accepted) {
                m_settings.item = picker.Choice();
                m_item->setText(ToQString(m_settings.item));
            }
        });
        auto* threshold = AddRow(tr("Threshold :"), new QDoubleSpinBox);
        threshold->setObjectName("threshold");
        threshold->setDecimals(2);
        threshold->setRange(0, kMaxThreshold);
        threshold->setValue(settings.threshold);
        connect(threshold, &QDoubleSpinBox::valueChanged, this,
                [&settings](double value) { settings.threshold = value; });
    }

    bool OnApply() override {
        return !m_settings.item.empty() || Refuse(tr("A managed item is required."), SearchButton());
    }

private:
    TUnixLoadSettings& m_settings;
    QLineEdit* m_item;
};

} // namespace

void CUnixLoadService::AddPages(CSheet& sheet, TUnixLoadSettings& draft) {
    sheet.AddPage<CPageSnmpBasic>(Host(), draft.community, THelpTopic{"svc_unixload.htm#basic"});
    sheet.AddPage<CPageSnmpLoad>(Host(), draft);
}
