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
    : QDialog(parent),
      m_column(std::move(column)),
      m_host(std::move(host)),
      m_community(community),
      m_choice(std::move(choice)),
      m_label(MakeNote(m_column.walking)),
      m_list(new QListWidget) {
    setObjectName("tablePicker");
    setWindowTitle(m_column.caption);
    m_label->setObjectName("label");
    m_list->setObjectName("values");
    m_list->setSortingEnabled(true);
    auto* buttons = MakeDialogButtons(this, [topic = m_column.topic] { return topic; });
    m_select = buttons->button(QDialogButtonBox::Ok);
    m_select->setText(tr("Select"));
    m_select->setObjectName("select");
    m_select->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    // Only what the user selects counts: the view also makes an item current when it takes the focus.
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        const auto selected = m_list->selectedItems();
        if (selected.isEmpty())
            return;
        m_choice = selected.front()->text().toStdString();
        m_select->setEnabled(true);
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
}

void CTablePickerDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (std::exchange(m_walked, true))
        return;
    // Once the dialog is on the screen, so that the walk's progress shows over it.
    QTimer::singleShot(0, this, [this] {
        WalkColumn();
        m_label->setText(m_column.listed);
    });
}

bool CTablePickerDlg::WalkColumn() {
    TSnmpTarget target{m_host, {}, kPickerTimeout, kPickerRetries};
    try {
        target.community = m_community.Reveal();
    } catch (const CSystemError& error) {
        ShowError(this, ToQString(ErrorText(error.Code())));
        return false;
    }
    std::vector<std::string> values;
    std::optional<TSnmpFailure> failure;
    RunWithProgress(this, m_column.walking, [&](CProgress&) {
        try {
            CSnmpAgent agent(target);
            agent.Walk(m_column.oid, [&](const TSnmpBinding& binding) { values.push_back(binding.value); });
        } catch (const TSnmpFailure& error) {
            failure = error;
        }
    });
    // Only the user's own choice enables Select.
    const QSignalBlocker quiet(m_list);
    for (const std::string& value : values)
        m_list->addItem(ToQString(value));
    if (failure) {
        ShowError(this, ToQString(failure->message));
        return false;
    }
    const auto matches = m_list->findItems(ToQString(m_choice), Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_list->setCurrentItem(matches.isEmpty() ? m_list->item(0) : matches.front());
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
