#include "ui/dialogs/NewGroupWizard.h"

#include "widgets/Messages.h"
#include "widgets/Pictures.h"
#include "widgets/Wizard.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {

class CNewGroupPage final : public CWizardPage {
    Q_DECLARE_TR_FUNCTIONS(CNewGroup1)

public:
    CNewGroupPage() : CWizardPage(tr("Add ServerGroup"), tr("Please enter the name of ServerGroup.")) {
        Form().AddRow(tr("ServerGroup name :"), BindText("groupName", m_name, 50));
    }

    bool validatePage() override {
        if (!m_name.empty())
            return true;
        ShowInformation(this, tr("You must type a servergroup name."));
        return false;
    }

    std::string m_name;
};

} // namespace

std::optional<std::string> RunNewGroupWizard(QWidget* parent) {
    CWizard wizard(QCoreApplication::translate("CNewGroup1", "New ServerGroup"), THelpTopic{"man_servergroup.htm#add"},
                   parent);
    wizard.setObjectName("newGroupWizard");
    wizard.setPixmap(QWizard::LogoPixmap, Picture("wizards/new-group").pixmap(40));
    auto* page = new CNewGroupPage;
    wizard.addPage(page);
    wizard.setButtonText(QWizard::FinishButton, QCoreApplication::translate("CNewGroup1", "Add"));
    if (wizard.exec() != QDialog::Accepted)
        return std::nullopt;
    return page->m_name;
}
