#include "ui/dialogs/HtmlViewWizard.h"

#include "base/Text.h"
#include "core/model/StationDoc.h"
#include "reports/htmlviews/HtmlViewMenu.h"
#include "ui/common/ServiceSelector.h"
#include "ui/dialogs/ServicesPage.h"
#include "ui/dialogs/TaskNamePage.h"
#include "widgets/Messages.h"
#include "widgets/Pictures.h"
#include "widgets/Wizard.h"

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
    auto* services =
        new CServicesPage(doc, QCoreApplication::translate("CHtmlSchPage2", "Select Services you want to view."),
                          ParseIdList(view.idlist), QCoreApplication::translate("CHtmlSchPage2", "Servies :"));
    wizard.addPage(services);
    if (wizard.exec() != QDialog::Accepted)
        return std::nullopt;
    draft.idlist = FormatIdList(services->Selector().CheckedIds());
    return draft;
}
