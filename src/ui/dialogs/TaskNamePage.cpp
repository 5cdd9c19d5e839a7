#include "ui/dialogs/TaskNamePage.h"

#include "core/settings/Tasks.h"
#include "widgets/Messages.h"

#include <QLineEdit>

CTaskNamePage::CTaskNamePage(std::string& name, std::string& description,
                             std::function<bool(const std::string&)> isTaken,
                             std::function<QString(const std::string&)> nameRule)
    : CWizardPage(tr("General information"), tr("Specify the name and description.")),
      m_name(name),
      m_isTaken(std::move(isTaken)),
      m_nameRule(std::move(nameRule)),
      m_nameEdit(BindText("name", name, static_cast<int>(kMaxTaskName))) {
    Form().AddRow(tr("Name : "), m_nameEdit);
    Form().AddRow(tr("Description : "),
                  BindText("description", description, static_cast<int>(kMaxTaskDescription) - 1));
}

bool CTaskNamePage::validatePage() {
    if (m_name.empty())
        return Refuse(tr("Name is required."));
    if (const QString reason = m_nameRule ? m_nameRule(m_name) : QString(); !reason.isEmpty())
        return Refuse(reason);
    // Names are told apart by their case.
    if (m_isTaken(m_name))
        return Refuse(tr("The name you specified already exists. Specify a different name."), true);
    return true;
}

bool CTaskNamePage::Refuse(const QString& reason, bool warning) {
    warning ? ShowWarning(this, reason) : ShowInformation(this, reason);
    m_nameEdit->setFocus();
    return false;
}
