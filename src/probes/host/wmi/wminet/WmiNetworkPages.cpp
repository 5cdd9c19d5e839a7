#include "base/Text.h"
#include "probes/host/wmi/common/WmiPages.h"
#include "probes/host/wmi/wminet/WmiNetworkService.h"
#include "widgets/Form.h"
#include "widgets/Sheet.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kMaxBytes = 4194304;
const THelpTopic kTopic{"svc_windows network.htm#adv"};

QString Explanation(int index) {
    const QString texts[] = {
        QCoreApplication::translate("WmiNetworkProbe", "The rate at which bytes are received over the adapter, "
                                                       "framing characters included."),
        QCoreApplication::translate("WmiNetworkProbe", "The rate at which bytes are sent over the adapter, framing "
                                                       "characters included."),
        QCoreApplication::translate("WmiNetworkProbe", "The rate at which bytes are sent and received over the "
                                                       "adapter, framing characters included."),
    };
    return texts[index];
}

/// Lets the user choose one of the adapter's counters.
class CCounterPickerDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(WmiNetworkProbe)

public:
    CCounterPickerDlg(QWidget* parent, const std::string& current) : QDialog(parent) {
        setObjectName("counterPicker");
        setWindowTitle(tr("Performance counter"));
        auto* list = new QListWidget;
        list->setObjectName("counters");
        auto* explanation = new QPlainTextEdit;
        explanation->setObjectName("explanation");
        explanation->setReadOnly(true);
        explanation->setMaximumHeight(fontMetrics().lineSpacing() * 4);
        auto* buttons = MakeDialogButtons(this, [] { return THelpTopic{"svc_windows network.htm#counter"}; });
        buttons->button(QDialogButtonBox::Ok)->setText(tr("Select"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(list);
        layout->addWidget(explanation);
        layout->addWidget(buttons);
        connect(list, &QListWidget::currentRowChanged, this, [this, explanation](int row) {
            if (row < 0)
                return;
            m_choice = NetworkCounters()[row].name;
            explanation->setPlainText(Explanation(row));
        });
        for (const TNetworkCounter& counter : NetworkCounters())
            list->addItem(counter.name);
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text().compare(ToQString(current), Qt::CaseInsensitive) == 0)
                list->setCurrentRow(row);
    }

    const std::string& Choice() const { return m_choice; }

private:
    std::string m_choice;
};

class CPageWmiNetwork : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(WmiNetworkProbe)

public:
    CPageWmiNetwork(const std::string& host, TWmiNetworkSettings& settings)
        : CProbePage(tr("Network"), kTopic), m_settings(settings) {
        AddGroup(tr("Network"), tr("Choose the adapter and the counter to watch, and enter the bytes per second that "
                                   "it may not reach. 0 means no limit."));
        m_adapter = AddItemRow(tr("Network adapter :"), settings.adapter, [this, host] {
            CWmiPickerDlg picker(this,
                                 {tr("Network Adapter"),
                                  "SELECT Name FROM Win32_PerfRawData_Tcpip_NetworkInterface",
                                  "Name",
                                  {},
                                  tr("Getting the list of network adapter..."),
                                  tr("List of network adapter :"),
                                  THelpTopic{"svc_windows network.htm#adapter"},
                                  true},
                                 host, m_settings, m_settings.adapter);
            if (picker.exec() == QDialog::Accepted)
                m_settings.adapter = picker.Choice();
            m_adapter->setText(ToQString(m_settings.adapter));
        });
        m_adapterSearch = SearchButton();
        m_adapterSearch->setObjectName("searchAdapter");
        m_counter = AddItemRow(tr("Managed item :"), settings.counter, [this] {
            CCounterPickerDlg picker(this, m_settings.counter);
            if (picker.exec() == QDialog::Accepted)
                m_settings.counter = picker.Choice();
            m_counter->setText(ToQString(m_settings.counter));
        });
        m_counter->setObjectName("counter");
        SearchButton()->setObjectName("searchCounter");
        AddRow(tr("Max limit (Bytes/sec) :"), BindNumber("maxBytes", settings.maxBytes, 0, kMaxBytes));
    }

    bool OnApply() override {
        if (m_settings.adapter.empty())
            return Refuse(tr("A network adapter is required."), m_adapterSearch);
        if (m_settings.counter.empty())
            return Refuse(tr("A managed item is required."), SearchButton());
        return true;
    }

private:
    TWmiNetworkSettings& m_settings;
    QLineEdit* m_adapter;
    QLineEdit* m_counter;
    QPushButton* m_adapterSearch;
};

} // namespace

void CWmiNetworkService::AddPages(CSheet& sheet, TWmiNetworkSettings& draft) {
    sheet.AddPage<CPageWmiBasic>(Host(), draft, THelpTopic{"svc_windows network.htm#basic"});
    sheet.AddPage<CPageWmiNetwork>(Host(), draft);
}
