#include "widgets/Wizard.h"

#include "widgets/Pictures.h"

#include <QBoxLayout>

CWizard::CWizard(const QString& title, const THelpTopic& topic, QWidget* parent)
    : CWizard(
          title, [topic](int) { return topic; }, parent) {}

CWizard::CWizard(const QString& title, const std::function<THelpTopic(int page)>& topic, QWidget* parent)
    : QWizard(parent) {
    setWindowTitle(title);
    setWizardStyle(ModernStyle);
    setTitleFormat(Qt::PlainText);
    setSubTitleFormat(Qt::PlainText);
    setPixmap(LogoPixmap, Picture("quorvane").pixmap(40));
    setOption(HaveHelpButton);
    resize(660, 500);
    const auto shown = [this, topic] { return topic(currentId()); };
    connect(this, &QWizard::helpRequested, [shown] { CHelpLauncher::ShowTopic(shown()); });
    CHelpLauncher::Attach(this, shown);
}

CWizardPage::CWizardPage(const QString& title, const QString& subTitle) : m_form(new CForm) {
    setTitle(title);
    setSubTitle(subTitle);
    (new QVBoxLayout(this))->addWidget(m_form);
    m_form->layout()->setContentsMargins({});
}
