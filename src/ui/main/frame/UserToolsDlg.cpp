#include "ui/main/frame/UserToolsDlg.h"

#include "widgets/Form.h"
#include "widgets/Messages.h"
#include "widgets/Sheet.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

CUserToolsDlg::CUserToolsDlg(std::vector<TUserTool> tools, QWidget* parent)
    : QDialog(parent), m_tools(std::move(tools)), m_list(new QListWidget), m_form(new QFormLayout) {
    setWindowTitle(tr("User tools"));
    connect(m_list, &QListWidget::currentRowChanged, this, &CUserToolsDlg::ShowCurrent);

    auto* top = new QHBoxLayout;
    top->addWidget(m_list);
    top->addLayout(MakeListButtons());

    const QLineEdit* title = AddField(tr("&Menu text:"), "title", &TUserTool::title);
    connect(title, &QLineEdit::textEdited, this, [this](const QString& text) { m_list->currentItem()->setText(text); });
    auto* browse = new QPushButton(tr("&Browse..."));
    QLineEdit* command = AddField(tr("&Command:"), "command", &TUserTool::command, browse);
    connect(browse, &QPushButton::clicked, this, [this, command] {
        if (const QString file = QFileDialog::getOpenFileName(this, {}, command->text()); !file.isEmpty())
            command->setText(file);
    });
    AddMacroField(tr("&Arguments:"), "arguments", &TUserTool::arguments, ArgumentMacros());
    AddMacroField(tr("Initial &folder:"), "folder", &TUserTool::folder, FolderMacros());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(m_form);
    layout->addWidget(MakeDialogButtons(this, [] { return THelpTopic{"ui_main.htm#customize"}; }));
    Refill(0);
}

void CUserToolsDlg::accept() {
    const auto unfinished = std::ranges::find_if(
        m_tools, [](const TUserTool& tool) { return tool.title.trimmed().isEmpty() || tool.command.isEmpty(); });
    if (unfinished == m_tools.end())
        return QDialog::accept();
    m_list->setCurrentRow(static_cast<int>(unfinished - m_tools.begin()));
    ShowWarning(this, tr("A tool needs a menu text and a command."));
}

QLayout* CUserToolsDlg::MakeListButtons() {
    auto* column = new QVBoxLayout;
    const auto add = [&](const QString& text, const char* name, auto clicked) {
        QPushButton* button = MakeButton(name, text, clicked);
        column->addWidget(button);
        return button;
    };
    add(tr("&New"), "new", [this] {
        m_tools.push_back({.title = tr("New tool")});
        Refill(m_list->count());
        m_fields.front().first->setFocus();
        m_fields.front().first->selectAll();
    });
    m_needTool = {
        add(tr("&Remove"), "remove",
            [this] {
                m_tools.erase(m_tools.begin() + m_list->currentRow());
                Refill(m_list->currentRow());
            }),
        add(tr("Move &up"), "up", [this] { Move(-1); }),
        add(tr("Move &down"), "down", [this] { Move(1); }),
    };
    column->addStretch();
    return column;
}

QLineEdit* CUserToolsDlg::AddField(const QString& label, const char* name, Field field, QWidget* button) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    connect(edit, &QLineEdit::textChanged, this, [this, field](const QString& text) {
        if (m_list->currentRow() >= 0)
            m_tools[static_cast<size_t>(m_list->currentRow())].*field = text;
    });
    m_fields.emplace_back(edit, field);
    m_needTool.push_back(edit);

    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    if (button) {
        row->addWidget(button);
        m_needTool.push_back(button);
    }
    auto* caption = new QLabel(label);
    caption->setBuddy(edit);
    m_form->addRow(caption, row);
    return edit;
}

void CUserToolsDlg::AddMacroField(const QString& label, const char* name, Field field, const QStringList& macros) {
    auto* button = new QPushButton(tr("Insert"));
    QLineEdit* edit = AddField(label, name, field, button);
    button->setMenu(new QMenu(button));
    for (const QString& macro : macros) {
        const QString text = macro.mid(2, 3) + ' ' + macro.mid(5, 1); // "$(Arg1)" is offered as "Arg 1"
        button->menu()->addAction(text, this, [edit, macro] { edit->insert(macro); });
    }
}

void CUserToolsDlg::Refill(int current) {
    {
        const QSignalBlocker quiet(m_list);
        m_list->clear();
        for (const TUserTool& tool : m_tools)
            m_list->addItem(tool.title);
        m_list->setCurrentRow(std::min(current, m_list->count() - 1));
    }
    ShowCurrent();
}

void CUserToolsDlg::ShowCurrent() {
    const int row = m_list->currentRow();
    for (const auto& [edit, field] : m_fields)
        edit->setText(row < 0 ? QString() : m_tools[static_cast<size_t>(row)].*field);
    for (QWidget* widget : m_needTool)
        widget->setEnabled(row >= 0);
}

void CUserToolsDlg::Move(int step) {
    const int target = m_list->currentRow() + step;
    if (target < 0 || target >= m_list->count())
        return;
    std::iter_swap(m_tools.begin() + m_list->currentRow(), m_tools.begin() + target);
    Refill(target);
}
