#include "ui/alerting/AddNumberDlg.h"

#include "widgets/Sheet.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

CAddNumberDlg::CAddNumberDlg(QWidget* parent) : QDialog(parent), m_number(new QLineEdit) {
    setWindowTitle(tr("Add number"));
    m_number->setObjectName("number");
    auto* form = new QFormLayout;
    form->addRow(tr("Number :"), m_number);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    QDialogButtonBox* buttons = MakeDialogButtons(this, [] { return THelpTopic{"alert_sms_inter.htm#add"}; });
    layout->addWidget(buttons);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setEnabled(false);
    connect(m_number, &QLineEdit::textChanged, ok, [ok](const QString& text) { ok->setEnabled(!text.isEmpty()); });
}

QString CAddNumberDlg::Number() const {
    return m_number->text();
}
