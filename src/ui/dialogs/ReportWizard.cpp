#include "ui/dialogs/ReportWizard.h"

#include "core/settings/AppEnv.h"
#include "ui/common/ServiceSelector.h"
#include "ui/dialogs/ServicesPage.h"
#include "widgets/Messages.h"
#include "widgets/Pictures.h"
#include "widgets/Wizard.h"

#include <QCalendarWidget>

namespace {

class CReportTypePage final : public CWizardPage {
    Q_DECLARE_TR_FUNCTIONS(CReportPage1)

public:
    CReportTypePage(int& period, int& format, QDate start)
        : CWizardPage(tr("Report type"), tr("Supports Microsoft Word, PowerPoint, HTML type reports.")),
          m_calendar(new QCalendarWidget) {
        Form().AddGroup(tr("Report type"));
        Form().AddRadios("period", {tr("Daily report"), tr("Weekly report"), tr("Monthly report")}, period);
        Form().AddGroup(tr("Start date"));
        Form().AddNote(tr("Select start date from calender control."));
        m_calendar->setObjectName("startDate");
        m_calendar->setGridVisible(true);
        m_calendar->setSelectedDate(start);
        Form().AddRow(m_calendar);
        Form().AddGroup(tr("Document type"));
        Form().AddRadios("format", {tr("HTML"), tr("MS-Word"), tr("MS-PowerPoint")}, format);
        Form().EndGroup();
    }

    QDate Start() const { return m_calendar->selectedDate(); }

private:
    QCalendarWidget* m_calendar;
};

} // namespace

std::optional<TReportChoice> RunReportWizard(CAppEnv& env, const CStationDoc& doc, QWidget* parent) {
    int period = std::clamp(env.ReportType(), 0, 2);
    int format = std::clamp(env.ReportStyle(), 0, 2);
    const QDate remembered = env.ReportStartDate();
    CWizard wizard(
        QCoreApplication::translate("CReportPage1", "Report Wizard"),
        [](int page) { return page == 0 ? THelpTopic{"rpt_main.htm#first"} : THelpTopic{"rpt_main.htm#second"}; },
        parent);
    wizard.setObjectName("reportWizard");
    wizard.setPixmap(QWizard::LogoPixmap, Picture("wizards/report").pixmap(40));
    wizard.setOption(QWizard::HaveHelpButton, false);
    auto* typePage = new CReportTypePage(period, format, remembered.isValid() ? remembered : QDate::currentDate());
    auto* servicesPage =
        new CServicesPage(doc, QCoreApplication::translate("CReportPage2", "Select Services you want to report on."));
    wizard.addPage(typePage);
    wizard.addPage(servicesPage);
    if (wizard.exec() != QDialog::Accepted)
        return std::nullopt;

    env.SetReportStyle(format);
    env.SetReportType(period);
    env.SetReportStartDate(typePage->Start());
    return TReportChoice{static_cast<ReportPeriod>(period), static_cast<ReportFormat>(format), typePage->Start(),
                         servicesPage->Selector().CheckedServices(), servicesPage->Selector().CheckedParents()};
}
