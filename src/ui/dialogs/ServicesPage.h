#pragma once

#include "widgets/Wizard.h"

#include <QCoreApplication>

#include <span>

class CServiceSelector;
class CStationDoc;

/// The step of a wizard that chooses services of the model. Next is refused while none is checked.
class CServicesPage final : public CWizardPage {
    Q_DECLARE_TR_FUNCTIONS(CServicesPage)

public:
    /// `subTitle` says what the services are for; a `note` stands above them.
    CServicesPage(const CStationDoc& doc, const QString& subTitle, std::span<const int> checked = {},
                  const QString& note = {});

    bool validatePage() override;

    const CServiceSelector& Selector() const { return *m_selector; }

private:
    CServiceSelector* m_selector;
};
