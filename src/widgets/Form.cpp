#include "widgets/Form.h"

#include "base/Text.h"
#include "platform/Secret.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

#include <utility>

namespace {

template <typename T, typename... Arguments>
T* Named(const QString& name, const Arguments&... arguments) {
    auto* widget = new T(arguments...);
    widget->setObjectName(name);
    return widget;
}

QLineEdit* MakeEdit(const char* name, std::string_view text, int maxLength) {
    auto* edit = Named<QLineEdit>(name, ToQString(text));
    if (maxLength > 0)
        edit->setMaxLength(std::max(maxLength, static_cast<int>(edit->text().size())));
    edit->setCursorPosition(0);
    return edit;
}

QFormLayout* RowsOf(const QWidget* widget) {
    return widget->parentWidget() ? qobject_cast<QFormLayout*>(widget->parentWidget()->layout()) : nullptr;
}

void SetRowEnabled(QWidget* widget, bool enabled) {
    widget->setEnabled(enabled);
    const QFormLayout* rows = RowsOf(widget);
    if (QWidget* label = rows ? rows->labelForField(widget) : nullptr)
        label->setEnabled(enabled);
}

void Follow(QAbstractButton* button, bool enablingState, const std::vector<QWidget*>& widgets) {
    const auto apply = [=](bool checked) {
        for (QWidget* widget : widgets)
            SetRowEnabled(widget, checked == enablingState);
    };
    apply(button->isChecked());
    QObject::connect(button, &QAbstractButton::toggled, apply);
}

} // namespace

QLabel* MakeNote(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QLineEdit* BindText(const char* name, std::string& value, int maxLength) {
    QLineEdit* edit = MakeEdit(name, value, maxLength);
    QObject::connect(edit, &QLineEdit::textChanged, [&value](const QString& text) { value = text.toStdString(); });
    return edit;
}

QLineEdit* BindDigits(const char* name, std::string& value, int maxLength) {
    QLineEdit* edit = BindText(name, value, maxLength);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance('0') * 14);
    return edit;
}

QLineEdit* BindSecret(const char* name, CSecret& value, int maxLength) {
    QLineEdit* edit = MakeEdit(name, {}, maxLength);
    edit->setEchoMode(QLineEdit::Password);
    // The first key replaces the stored secret; Backspace or Delete alone empties it.
    edit->setText(ToQString(value.Masked()));
    QObject::connect(edit, &QLineEdit::textChanged, [&value, edit, masked = !value.IsEmpty()](QString text) mutable {
        if (std::exchange(masked, false)) {
            const QSignalBlocker quiet(edit);
            const qsizetype kept = std::min<qsizetype>(text.count('*'), kMaskedSecret.size());
            for (qsizetype removed = 0; kept + 1 >= std::ssize(kMaskedSecret) && removed < kept; ++removed)
                text.remove(text.indexOf('*'), 1);
            edit->setText(text);
        }
        value = CSecret::FromPlain(text.toStdString());
    });
    return edit;
}

QPlainTextEdit* BindLines(const char* name, std::string& value) {
    auto* edit = Named<QPlainTextEdit>(name, ToQString(value));
    edit->setTabChangesFocus(true);
    QObject::connect(edit, &QPlainTextEdit::textChanged, [&value, edit] { value = edit->toPlainText().toStdString(); });
    return edit;
}

QSpinBox* BindNumber(const char* name, int& value, int minimum, int maximum) {
    auto* box = Named<QSpinBox>(name);
    box->setRange(minimum, maximum);
    box->setValue(value);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    value = box->value();
    QObject::connect(box, &QSpinBox::valueChanged, [&value](int number) { value = number; });
    return box;
}

QCheckBox* BindCheck(const char* name, const QString& text, bool& value) {
    auto* box = Named<QCheckBox>(name, text);
    box->setChecked(value);
    QObject::connect(box, &QCheckBox::toggled, [&value](bool checked) { value = checked; });
    return box;
}

QComboBox* BindChoice(const char* name, const QStringList& choices, int& index) {
    auto* box = Named<QComboBox>(name);
    box->addItems(choices);
    box->setCurrentIndex(index);
    QObject::connect(box, &QComboBox::currentIndexChanged, [&index](int chosen) { index = chosen; });
    return box;
}

QPushButton* MakeButton(const char* name, const QString& text, std::function<void()> onClick) {
    auto* button = Named<QPushButton>(name, text);
    button->setAutoDefault(false);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QObject::connect(button, &QPushButton::clicked, std::move(onClick));
    return button;
}

QWidget* SideBySide(const std::vector<QWidget*>& widgets) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    bool grows = false;
    for (QWidget* widget : widgets) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setWordWrap(false);
        layout->addWidget(widget);
        grows |= widget->sizePolicy().expandingDirections().testFlag(Qt::Horizontal) &&
                 widget->maximumWidth() == QWIDGETSIZE_MAX;
    }
    if (!grows)
        layout->addStretch(1);
    // A label names the control after it, for its access key and for a screen reader.
    for (size_t i = 0; i + 1 < widgets.size(); ++i)
        if (auto* label = qobject_cast<QLabel*>(widgets[i]);
            label && !label->buddy() && !qobject_cast<QLabel*>(widgets[i + 1]))
            label->setBuddy(widgets[i + 1]);
    row->setFocusProxy(widgets.front());
    return row;
}

void EnableWith(QAbstractButton* button, const std::vector<QWidget*>& widgets) {
    Follow(button, true, widgets);
}

void DisableWith(QAbstractButton* button, const std::vector<QWidget*>& widgets) {
    Follow(button, false, widgets);
}

void SetRowVisible(QWidget* control, bool visible) {
    if (QFormLayout* rows = RowsOf(control); rows && rows->indexOf(control) >= 0)
        rows->setRowVisible(control, visible);
    else
        control->setVisible(visible);
}

CForm::CForm(QWidget* parent) : QWidget(parent), m_sections(new QVBoxLayout(this)) {
    m_sections->setSpacing(10);
    m_sections->addStretch();
}

QGroupBox* CForm::AddGroup(const QString& title, const QString& note) {
    auto* group = new QGroupBox(title);
    AddSection(group);
    if (!note.isEmpty())
        AddNote(note);
    return group;
}

void CForm::EndGroup() {
    m_rows = nullptr;
}

QLabel* CForm::AddNote(const QString& text) {
    return AddRow(MakeNote(text));
}

QButtonGroup* CForm::AddRadios(const char* name, const QStringList& choices, int& index) {
    auto* group = new QButtonGroup(this);
    for (int id = 0; id < choices.size(); ++id) {
        auto* button = AddRow(Named<QRadioButton>(name + QString::number(id), choices[id]));
        button->setChecked(id == index);
        group->addButton(button, id);
    }
    connect(group, &QButtonGroup::idToggled, [&index](int id, bool checked) {
        if (checked)
            index = id;
    });
    return group;
}

void CForm::Place(const QString& label, QWidget* control) {
    if (!m_rows) {
        AddSection(new QWidget);
        m_rows->setContentsMargins({});
    }
    if (label.isEmpty())
        m_rows->addRow(control);
    else
        m_rows->addRow(label, control);
    // A list or a text box takes the spare height, which otherwise stays below the last section.
    if (control->sizePolicy().expandingDirections().testFlag(Qt::Vertical))
        m_sections->setStretchFactor(m_rows->parentWidget(), 1);
}

void CForm::AddSection(QWidget* section) {
    m_rows = new QFormLayout(section);
    m_rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_sections->insertWidget(m_sections->count() - 1, section);
}
