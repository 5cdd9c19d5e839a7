#include "ui/dialogs/ServicesPage.h"

#include "ui/common/ServiceSelector.h"
#include "widgets/Messages.h"

CServicesPage::CServicesPage(const CStationDoc& doc, const QString& subTitle, std::span<const int> checked,
                             const QString& note)
    : CWizardPage(tr("Select Services"), subTitle), m_selector(new CServiceSelector(doc)) {
    if (!note.isEmpty())
        Form().AddNote(note);
    Form().AddRow(m_selector);
    m_selector->Check(checked);
}

bool CServicesPage::validatePage() {
    if (!m_selector->CheckedIds().empty())
        return true;
    ShowInformation(this, tr("Select any services."));
    return false;
}
