#pragma once

#include "widgets/Wizard.h"

#include <QCoreApplication>

#include <functional>
#include <string>

class QLineEdit;

/// The first step of the wizards that define a task: its name and description. The name is refused when it is
/// empty, when `nameRule` gives a reason against it, or when `isTaken` says that another task has it.
class CTaskNamePage final : public CWizardPage {
    Q_DECLARE_TR_FUNCTIONS(CTaskNamePage)

public:
    CTaskNamePage(std::string& name, std::string& description, std::function<bool(const std::string&)> isTaken,
                  std::function<QString(const std::string&)> nameRule = {});

    bool validatePage() override;

private:
    bool Refuse(const QString& reason, bool warning = false);

    std::string& m_name;
    std::function<bool(const std::string&)> m_isTaken;
    std::function<QString(const std::string&)> m_nameRule;
    QLineEdit* m_nameEdit;
};
