#include "ui/main/workspace/FindDialog.h"

#include "base/Text.h"
#include "widgets/Form.h"
#include "widgets/Messages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

CFindDialog::CFindDialog(CTreeImpl& tree, std::set<NodeType> types, TFindChoices& remembered)
    : QDialog(tree.window()), m_tree(tree), m_types(std::move(types)), m_remembered(remembered), m_choices(remembered) {
    setWindowTitle(tr("Find"));
    CHelpLauncher::Attach(this, THelpTopic{"ui_workspace.htm#find"});

    QLineEdit* text = BindText("text", m_text);
    QPushButton* next = MakeButton("findNext", tr("&Find Next"), [this] { FindNext(); });
    auto* grid = new QGridLayout(this);
    grid->addWidget(SideBySide({new QLabel(tr("Find what:")), text}), 0, 0, 1, 2);
    grid->addWidget(MakeTypeBoxes(), 1, 0);
    grid->addWidget(MakeDirectionButtons(), 1, 1);
    grid->addWidget(BindCheck("caseSensitive", tr("&Case sensitive"), m_choices.caseSensitive), 2, 0, 1, 2);
    grid->addWidget(next, 0, 2);
    grid->addWidget(MakeButton("cancel", tr("Cancel"), [this] { reject(); }), 1, 2, Qt::AlignTop);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(3, 1);
    next->setDefault(true);
    text->setFocus();
}

QWidget* CFindDialog::MakeTypeBoxes() {
    const std::tuple<NodeType, const char*, QString> boxes[] = {
        {NodeType::ServerGroup, "groups", tr("&Group")},
        {NodeType::Device, "servers", tr("&Server")},
        {NodeType::Service, "services", tr("Ser&vice")},
        {NodeType::NotificationGroup, "notifications", tr("&Notification")},
    };
    auto* group = new QGroupBox(tr("Look for"));
    auto* grid = new QGridLayout(group);
    for (int place = 0; const auto& [type, name, text] : boxes) {
        QCheckBox* box = m_types.contains(type) ? BindCheck(name, text, m_choices.types[type]) : new QCheckBox(text);
        box->setEnabled(m_types.contains(type));
        grid->addWidget(box, place % 2, place / 2);
        ++place;
    }
    return group;
}

QWidget* CFindDialog::MakeDirectionButtons() {
    auto* up = new QRadioButton(tr("&Up"));
    auto* down = new QRadioButton(tr("&Down"));
    up->setObjectName("up");
    auto* group = new QGroupBox(tr("Direction"));
    auto* column = new QVBoxLayout(group);
    column->addWidget(up);
    column->addWidget(down);
    (m_choices.downwards ? down : up)->setChecked(true);
    connect(down, &QRadioButton::toggled, this, [this](bool checked) { m_choices.downwards = checked; });
    return group;
}

void CFindDialog::FindNext() {
    m_remembered = m_choices;
    TTreeSearch search{ToQString(m_text), m_types, m_choices.caseSensitive, m_choices.downwards};
    std::erase_if(search.types, [this](NodeType type) { return !m_choices.types[type]; });
    if (search.text.isEmpty() || search.types.empty())
        return;

    const CTreeNode* match = m_tree.FindText(m_startOver ? nullptr : m_tree.SelectedNode(), search);
    m_startOver = !match;
    if (!match)
        return ShowInformation(this, tr("Nothing was found."));
    m_found = true;
    m_tree.ApplyItemFlags(match, kSelectItem | kReportSelection);
}
