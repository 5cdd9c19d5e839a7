#include "ui/dialogs/HtmlViewWizard.h"

#include "base/Text.h"
#include "core/model/StationDoc.h"
#include "reports/htmlviews/HtmlViewMenu.h"
#include "ui/common/ServiceSelector.h"
#include "ui/dialogs/TaskNamePage.h"
#include "widgets/Messages.h"
#include "widgets/Pictures.h"
#include "widgets/Wizard.h"

namespace {

class CHtmlViewServicesPage final : public CWizardPage {
    Q_DECLARE_TR_FUNCTIONS(CHtmlSchPage2)

public:
    CHtmlViewServicesPage(const CStationDoc& doc, const THtmlViewTask& view)
        : CWizardPage(tr("Select Services"), tr("Select Services you want to view.")),
          m_selector(new CServiceSelector(doc)) {
        Form().AddNote(tr("Servies :"));
        Form().AddRow(m_selector);
        m_selector->Check(ParseIdList(view.idlist));
    }

    bool validatePage() override {
        if (!m_selector->CheckedIds().empty())
            return true;
        ShowInformation(this, tr("Select any services."));
        return false;
    }

    std::vector<int> ServiceIds() const { return m_selector->CheckedIds(); }

private:
    CServiceSelector* m_selector;
};

} // namespace

std::optional<THtmlViewTask> RunHtmlViewWizard(const CStationDoc& doc, QWidget* parent, const THtmlViewTask& view,
                                               int changing) {
    THtmlViewTask draft = view;
    CWizard wizard(QCoreApplication::translate("CHtmlSchPage1", "HTML view wizard"),
                   THelpTopic{"htmlview.htm#htmlview"}, parent);
    wizard.setObjectName("htmlViewWizard");
    wizard.setPixmap(QWizard::LogoPixmap, Picture("wizards/html-view").pixmap(40));
    wizard.setOption(QWizard::HaveHelpButton, false);
    const auto isTaken = [&doc, changing](const std::string& name) {
        return std::ranges::any_of(doc.HtmlViewTasks(), [&](const auto& entry) {
            return entry.first != changing && entry.second.name == name;
        });
    };
    const auto nameRule = [](const std::string& name) {
        return IsValidViewName(name)
                   ? QString()
                   : QCoreApplication::translate("CHtmlSchPage1",
                                                 "A name cannot contain any of the following characters:\n"
                                                 "\\ / : * ? \" < > |, nor \"..\" or control characters.");
    };
    wizard.addPage(new CTaskNamePage(draft.name, draft.description, isTaken, nameRule));
    auto* services = new CHtmlViewServicesPage(doc, view);
    wizard.addPage(services);
    if (wizard.exec() != QDialog::Accepted)
        return std::nullopt;
    draft.idlist = FormatIdList(services->ServiceIds());
    return draft;
}
