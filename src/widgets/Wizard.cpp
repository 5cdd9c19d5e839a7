#include "widgets/Wizard.h"

#include "widgets/Pictures.h"

#include <QBoxLayout>

CWizard::CWizard(const QString& title, const THelpTopic& topic, QWidget* parent) : QWizard(parent) {
    setWindowTitle(title);
    setWizardStyle(ModernStyle);
    setTitleFormat(Qt::PlainText);
    setSubTitleFormat(Qt::PlainText);
    setPixmap(LogoPixmap, Picture("quorvane").pixmap(40));
    setOption(HaveHelpButton);
    resize(660, 500);
    connect(this, &QWizard::helpRequested, [topic] { CHelpLauncher::ShowTopic(topic); });
    CHelpLauncher::Attach(this, topic);
}

CWizardPage::CWizardPage(const QString& title, const QString& subTitle) : m_form(new CForm) {
    setTitle(title);
    setSubTitle(subTitle);
    (new QVBoxLayout(this))->addWidget(m_form);
    m_form->layout()->setContentsMargins({});
}
