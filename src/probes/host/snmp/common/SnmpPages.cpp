#include "probes/host/snmp/common/SnmpPages.h"

#include "base/Text.h"
#include "platform/Errors.h"
#include "widgets/Messages.h"
#include "widgets/ProgressDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr auto kPickerTimeout = std::chrono::seconds(10);
constexpr int kPickerRetries = 1;
constexpr int kMaxCommunityLength = 255;

} // namespace

CPageSnmpBasic::CPageSnmpBasic(const std::string& host, CSecret& community, THelpTopic topic)
    : CPageSnmpBasic(tr("SNMP Connection"), std::move(topic),
                     tr("The SNMP agent of the server answers on UDP port 161, in SNMP version 1. Enter the "
                        "community that it grants read access to."),
                     host, community) {}

CPageSnmpBasic::CPageSnmpBasic(const QString& caption, THelpTopic topic, const QString& note, const std::string& host,
                               CSecret& community)
    : CPageServerConnection(caption, std::move(topic), tr("Agent"), note, host), m_community(community) {
    m_edit = AddRow(tr("Community :"), BindSecret("community", community, kMaxCommunityLength));
}

bool CPageSnmpBasic::OnApply() {
    return !m_community.IsEmpty() || Refuse(tr("Community string is required."), m_edit);
}

CTablePickerDlg::CTablePickerDlg(QWidget* parent, TPickerColumn column, std::string host, const CSecret& community,
                                 std::string choice)
    : CValuePickerDlg(parent, column.caption, column.walking, column.listed, column.topic, std::move(choice)),
      m_column(std::move(column)),
      m_host(std::move(host)),
      m_community(community) {
    setObjectName("tablePicker");
    Values()->setSortingEnabled(true);
}

bool CTablePickerDlg::Fill() {
    TSnmpTarget target{m_host, {}, kPickerTimeout, kPickerRetries};
    try {
        target.community = m_community.Reveal();
    } catch (const CSystemError& error) {
        ShowError(this, ToQString(ErrorText(error.Code())));
        return false;
    }
    std::vector<std::string> values;
    std::optional<TSnmpFailure> failure;
    RunWithProgress(this, Asking(), [&](CProgress&) {
        try {
            CSnmpAgent agent(target);
            agent.Walk(m_column.oid, [&](const TSnmpBinding& binding) { values.push_back(binding.value); });
        } catch (const TSnmpFailure& error) {
            failure = error;
        }
    });
    List(values);
    if (failure) {
        ShowError(this, ToQString(failure->message));
        return false;
    }
    const auto matches = Values()->findItems(ToQString(Choice()), Qt::MatchExactly | Qt::MatchCaseSensitive);
    ShowCurrent(matches.isEmpty() ? 0 : Values()->row(matches.front()));
    return true;
}

CItemChooserDlg::CItemChooserDlg(QWidget* parent, std::vector<TManagedItem> items, const std::string& name,
                                 const std::string& oid)
    : QDialog(parent), m_items(std::move(items)), m_name(name), m_oid(oid), m_explanation(new QPlainTextEdit) {
    setObjectName("itemChooser");
    setWindowTitle(tr("Select a managed item"));
    auto* list = new QListWidget;
    list->setObjectName("items");
    m_explanation->setObjectName("explanation");
    m_explanation->setReadOnly(true);
    m_explanation->setMaximumHeight(fontMetrics().lineSpacing() * 5);
    auto* buttons = MakeDialogButtons(this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Select"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addWidget(new QLabel(tr("Explain")));
    layout->addWidget(m_explanation);
    layout->addWidget(buttons);
    for (const TManagedItem& item : m_items) {
        list->addItem(item.name);
        if (EqualsNoCase(item.name, name)) {
            list->setCurrentRow(list->count() - 1);
            Take(list->count() - 1);
        }
    }
    connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
        if (const auto selected = list->selectedItems(); !selected.isEmpty())
            Take(list->row(selected.front()));
    });
}

void CItemChooserDlg::Take(int row) {
    if (row < 0 || row >= std::ssize(m_items))
        return;
    m_name = m_items[row].name;
    m_oid = m_items[row].oid;
    m_explanation->setPlainText(m_items[row].explanation);
}
