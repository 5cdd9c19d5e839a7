#include "probes/framework/ValuePicker.h"

#include "base/Text.h"
#include "widgets/Form.h"
#include "widgets/Sheet.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

CValuePickerDlg::CValuePickerDlg(QWidget* parent, const QString& caption, QString asking, QString listed,
                                 THelpTopic topic, std::string choice)
    : QDialog(parent),
      m_asking(std::move(asking)),
      m_listed(std::move(listed)),
      m_choice(std::move(choice)),
      m_label(MakeNote(m_asking)),
      m_list(new QListWidget) {
    setWindowTitle(caption);
    m_label->setObjectName("label");
    m_list->setObjectName("values");
    auto* buttons = MakeDialogButtons(this, [topic = std::move(topic)] { return topic; });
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

void CValuePickerDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (std::exchange(m_filled, true))
        return;
    QTimer::singleShot(0, this, [this] {
        Fill();
        m_label->setText(m_listed);
    });
}

void CValuePickerDlg::List(const std::vector<std::string>& values) {
    const QSignalBlocker quiet(m_list);
    for (const std::string& value : values)
        m_list->addItem(ToQString(value));
}

void CValuePickerDlg::ShowCurrent(int row) {
    const QSignalBlocker quiet(m_list);
    m_list->setCurrentRow(row);
}
