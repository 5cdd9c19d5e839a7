#include "ui/dialogs/HtmlViewWizard.h"

#include "base/Text.h"
#include "core/model/StationDoc.h"
#include "reports/htmlviews/HtmlViewMenu.h"
#include "ui/common/ServiceSelector.h"
#include "widgets/Messages.h"
#include "widgets/Wizard.h"

#include <QLineEdit>

namespace {

class CHtmlViewNamePage final : public CWizardPage {
    Q_DECLARE_TR_FUNCTIONS(CHtmlSchPage1)

public:
    CHtmlViewNamePage(const CStationDoc& doc, THtmlViewTask& view, int changing)
        : CWizardPage(tr("General information"), tr("Specify the name and description.")),
          m_doc(doc),
          m_view(view),
          m_changing(changing),
          m_name(BindText("name", view.name, static_cast<int>(kMaxTaskName))) {
        Form().AddRow(tr("Name : "), m_name);
        Form().AddRow(tr("Description : "),
                      BindText("description", view.description, static_cast<int>(kMaxTaskDescription) - 1));
    }

    bool validatePage() override {
        if (m_view.name.empty())
            return Refuse(tr("Name is required."));
        if (!IsValidViewName(m_view.name))
            return Refuse(tr("A name cannot contain any of the following characters:\n"
                             "\\ / : * ? \" < > |, nor \"..\" or control characters."));
        const bool taken = std::ranges::any_of(m_doc.HtmlViewTasks(), [this](const auto& entry) {
            return entry.first != m_changing && entry.second.name == m_view.name;
        });
        if (taken)
            return Refuse(tr("The name you specified already exists. Specify a different name."), true);
        return true;
    }

private:
    bool Refuse(const QString& reason, bool warning = false) {
        warning ? ShowWarning(this, reason) : ShowInformation(this, reason);
        m_name->setFocus();
        return false;
    }

    const CStationDoc& m_doc;
    THtmlViewTask& m_view;
    int m_changing;
    QLineEdit* m_name;
};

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
    wizard.setOption(QWizard::HaveHelpButton, false);
    wizard.addPage(new CHtmlViewNamePage(doc, draft, changing));
    auto* services = new CHtmlViewServicesPage(doc, view);
    wizard.addPage(services);
    if (wizard.exec() != QDialog::Accepted)
        return std::nullopt;
    draft.idlist = FormatIdList(services->ServiceIds());
    return draft;
}
