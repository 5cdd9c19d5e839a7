#include "ui/dialogs/ReportScheduleDialog.h"

#include "base/Text.h"
#include "core/model/StationDoc.h"
#include "ui/common/ServiceSelector.h"
#include "ui/dialogs/ServicesPage.h"
#include "ui/dialogs/TaskNamePage.h"
#include "widgets/Messages.h"
#include "widgets/Pictures.h"
#include "widgets/Sheet.h"
#include "widgets/Wizard.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

class CTaskTypePage final : public CWizardPage {
    Q_DECLARE_TR_FUNCTIONS(CRptSchPage2)

public:
    CTaskTypePage(int& period, int& format)
        : CWizardPage(tr("Report type"), tr("Select one of the report and document types.\nSpecify the folder to "
                                            "save the report.")) {
        Form().AddGroup(tr("Report type"));
        Form().AddRadios("period", {tr("Daily report"), tr("Weekly report"), tr("Monthly report")}, period);
        Form().AddGroup(tr("Document type"));
        Form().AddRadios("format", {tr("HTML"), tr("MS-Word"), tr("MS-PowerPoint")}, format);
        Form().EndGroup();
    }
};

std::optional<TReportTask> RunTaskWizard(const CStationDoc& doc, QWidget* parent, const TReportTask& task,
                                         int changing) {
    TReportTask draft = task;
    int period = static_cast<int>(task.rpttype);
    int format = static_cast<int>(task.doctype);
    const THelpTopic topics[] = {THelpTopic{"rpt_scheduling.htm#first"}, THelpTopic{"rpt_scheduling.htm#second"},
                                 THelpTopic{"rpt_scheduling.htm#third"}};
    CWizard wizard(
        QCoreApplication::translate("CRptSchPage1", "Report scheduling wizard"),
        [&topics](int page) { return topics[std::clamp(page, 0, 2)]; }, parent);
    wizard.setObjectName("reportTaskWizard");
    wizard.setPixmap(QWizard::LogoPixmap, Picture("wizards/report").pixmap(40));
    wizard.setOption(QWizard::HaveHelpButton, false);
    wizard.addPage(new CTaskNamePage(draft.name, draft.description, [&doc, changing](const std::string& name) {
        return std::ranges::any_of(
            doc.ReportTasks(), [&](const auto& entry) { return entry.first != changing && entry.second.name == name; });
    }));
    wizard.addPage(new CTaskTypePage(period, format));
    auto* services =
        new CServicesPage(doc, QCoreApplication::translate("CRptSchPage3", "Select Services you want to report on."),
                          ParseIdList(task.idlist));
    wizard.addPage(services);
    if (wizard.exec() != QDialog::Accepted)
        return std::nullopt;
    draft.rpttype = static_cast<ReportPeriod>(period);
    draft.doctype = static_cast<ReportFormat>(format);
    draft.idlist = FormatIdList(services->Selector().CheckedIds());
    return draft;
}

class CReportTasksPage final : public CSheetPage {
    Q_DECLARE_TR_FUNCTIONS(CReportScheduleDlg)

public:
    explicit CReportTasksPage(CStationDoc& doc)
        : CSheetPage(tr("Report scheduling"), THelpTopic{"rpt_scheduling.htm"}), m_doc(doc), m_list(new QTreeWidget) {
        m_list->setObjectName("tasks");
        m_list->setRootIsDecorated(false);
        m_list->setHeaderLabels({tr("Name"), tr("Report type"), tr("Doc type"), tr("Description")});
        m_list->header()->resizeSection(0, 120);
        AddNote(tr("Scheduled tasks :"));
        AddRow(m_list);
        AddRow(SideBySide({MakeButton("add", tr("&Add"), [this] { Add(); }),
                           MakeButton("modify", tr("&Modify"), [this] { Modify(); }),
                           MakeButton("delete", tr("&Delete"), [this] { Delete(); }), new QWidget}));
        connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { Modify(); });
        for (const auto& [id, task] : m_doc.ReportTasks())
            Show(new QTreeWidgetItem(m_list), id, task);
    }

private:
    void Show(QTreeWidgetItem* row, int id, const TReportTask& task) {
        const QString periods[] = {tr("Daily"), tr("Weekly"), tr("Monthly")};
        const QString formats[] = {tr("HTML"), tr("Word"), tr("Ppt")};
        row->setText(0, ToQString(task.name));
        // A type that the table holds but no report knows shows no text.
        const auto textOf = [](const QString(&texts)[3], auto value) {
            const int index = static_cast<int>(value);
            return index >= 0 && index < 3 ? texts[index] : QString();
        };
        row->setText(1, textOf(periods, task.rpttype));
        row->setText(2, textOf(formats, task.doctype));
        row->setText(3, ToQString(task.description));
        row->setData(0, Qt::UserRole, id);
    }

    void Add() {
        TReportTask fresh;
        fresh.rpttype = static_cast<ReportPeriod>(std::clamp(m_doc.Env().ReportType(), 0, 2));
        fresh.doctype = static_cast<ReportFormat>(std::clamp(m_doc.Env().ReportStyle(), 0, 2));
        const std::optional<TReportTask> task = RunTaskWizard(m_doc, this, fresh, -1);
        if (!task)
            return;
        m_doc.Env().SetReportStyle(static_cast<int>(task->doctype));
        m_doc.Env().SetReportType(static_cast<int>(task->rpttype));
        if (const int id = m_doc.AddReportTask(*task); id > 0)
            Show(new QTreeWidgetItem(m_list), id, *task);
        else
            ShowError(this, tr("The report task could not be stored."));
    }

    void Modify() {
        QTreeWidgetItem* row = m_list->currentItem();
        const int id = row ? row->data(0, Qt::UserRole).toInt() : 0;
        const auto existing = m_doc.ReportTasks().find(id);
        if (existing == m_doc.ReportTasks().end())
            return;
        const std::optional<TReportTask> task = RunTaskWizard(m_doc, this, existing->second, id);
        if (!task)
            return;
        if (m_doc.UpdateReportTask(id, *task))
            Show(row, id, *task);
        else
            ShowError(this, tr("The report task could not be stored."));
    }

    void Delete() {
        QTreeWidgetItem* row = m_list->currentItem();
        if (!row || !AskYesNo(this, tr("Are you sure you want to remove selected items?")))
            return;
        if (m_doc.DeleteReportTask(row->data(0, Qt::UserRole).toInt()))
            delete row;
        else
            ShowError(this, tr("The report task could not be removed."));
    }

    CStationDoc& m_doc;
    QTreeWidget* m_list;
};

} // namespace

void RunReportScheduleDialog(CStationDoc& doc, QWidget* parent) {
    CSheet sheet(QCoreApplication::translate("CReportScheduleDlg", "Report scheduling"), parent);
    sheet.setObjectName("reportScheduleDialog");
    sheet.AddPage<CReportTasksPage>(doc);
    // Each task is stored as it is added, changed or deleted, so there is nothing left to take back.
    sheet.OfferOnlyClose();
    sheet.exec();
}
