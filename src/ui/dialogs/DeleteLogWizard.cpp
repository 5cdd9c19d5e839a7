#include "ui/dialogs/DeleteLogWizard.h"

#include "base/Text.h"
#include "core/model/StationDoc.h"
#include "logstore/DayFiles.h"
#include "widgets/Messages.h"
#include "widgets/Pictures.h"
#include "widgets/ProgressDialog.h"
#include "widgets/Wizard.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace fs = std::filesystem;

namespace {

constexpr int64_t kMegabyte = 1 << 20;
enum Column : int { kDateColumn, kSizeColumn, kRemarkColumn };

class CDeleteLogPage final : public CWizardPage {
    Q_DECLARE_TR_FUNCTIONS(CDeleteLogPage)

public:
    CDeleteLogPage(CStationDoc& doc)
        : CWizardPage(tr("Select log files"), tr("Select log files you want to delete.")),
          m_doc(doc),
          m_folder(doc.Env().Options()->logging_savefolder),
          m_list(new QTreeWidget) {
        m_list->setObjectName("days");
        m_list->setRootIsDecorated(false);
        m_list->setHeaderLabels({tr("Date"), tr("Size"), tr("Remark")});
        m_list->header()->resizeSection(kDateColumn, 120);
        m_list->header()->resizeSection(kSizeColumn, 80);
        m_list->headerItem()->setTextAlignment(kDateColumn, Qt::AlignCenter);
        m_list->headerItem()->setTextAlignment(kSizeColumn, Qt::AlignRight);
        m_list->setSortingEnabled(true);
        m_list->sortByColumn(-1, Qt::AscendingOrder);
        // A right click sorts by that column the way the header shows.
        m_list->header()->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_list->header(), &QHeaderView::customContextMenuRequested, this, [this](const QPoint& at) {
            if (const int column = m_list->header()->logicalIndexAt(at); column >= 0)
                m_list->sortByColumn(column, m_list->header()->sortIndicatorOrder());
        });
        Form().AddRow(m_list);
        Form().AddRow(
            SideBySide({MakeButton("delete", tr("&Delete"), [this] { Delete(); }),
                        MakeButton("selectAll", tr("&Select All"), [this] { CheckAll(Qt::Checked); }),
                        MakeButton("deselectAll", tr("D&eselect All"), [this] { CheckAll(Qt::Unchecked); })}));
        FillList();
    }

private:
    void FillList() {
        const int archiveDays = m_doc.Env().Options()->logging_archiveday;
        const QDate today = QDate::currentDate();
        for (const TLogDay& day : ListLogDays(m_folder)) {
            auto* item = new QTreeWidgetItem(m_list, {day.day.toString("yyyy-MM-dd"), LogSizeText(day.size)});
            item->setData(kDateColumn, Qt::UserRole, day.day);
            item->setTextAlignment(kDateColumn, Qt::AlignCenter);
            item->setTextAlignment(kSizeColumn, Qt::AlignRight);
            const bool old = day.day.daysTo(today) > archiveDays;
            if (old)
                item->setText(kRemarkColumn, ::Fill(tr("archive period(%1days) passed."), archiveDays));
            item->setCheckState(kDateColumn, old ? Qt::Checked : Qt::Unchecked);
        }
    }

    void CheckAll(Qt::CheckState state) {
        for (int i = 0; i < m_list->topLevelItemCount(); ++i)
            m_list->topLevelItem(i)->setCheckState(kDateColumn, state);
    }

    void Delete() {
        std::vector<QDate> days;
        for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
            if (m_list->topLevelItem(i)->checkState(kDateColumn) == Qt::Checked)
                days.push_back(m_list->topLevelItem(i)->data(kDateColumn, Qt::UserRole).toDate());
        }
        if (days.empty() || !AskYesNo(this, tr("Are you sure you want to remove selected log files?")))
            return;
        // The day that monitoring writes could be unlinked under the writer, and its polls would be lost.
        const bool monitoring = m_doc.IsMonitoring();
        const QDate today = QDate::currentDate();
        std::vector<QDate> failed;
        RunWithProgress(this, tr("Deleting log..."), [&](CProgress& progress) {
            failed = DeleteLogDays(
                m_folder, days, [&](QDate day) { return monitoring && day == today; },
                [&](QDate day, int done) {
                    progress.SetText(Fill(tr("Deleting %1..."), day.toString("yyyy-MM-dd")));
                    progress.SetCount(done, static_cast<int64_t>(days.size()));
                });
        });
        for (int i = m_list->topLevelItemCount() - 1; i >= 0; --i) {
            const QDate day = m_list->topLevelItem(i)->data(kDateColumn, Qt::UserRole).toDate();
            const fs::path dataFile = DayFilesOf(m_folder, day).data;
            if (std::ranges::find(days, day) != days.end() && !fs::exists(dataFile))
                delete m_list->takeTopLevelItem(i);
        }
        for (const QDate day : failed)
            ShowInformation(this, ::Fill(tr("Failed to delete log %1."), day.toString("yyyy-MM-dd")));
    }

    CStationDoc& m_doc;
    fs::path m_folder;
    QTreeWidget* m_list;
};

} // namespace

std::vector<TLogDay> ListLogDays(const fs::path& folder) {
    std::vector<TLogDay> days;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const std::optional<QDate> day = DayOfFileName(name);
        if (!day || DayFilesOf({}, *day).data != name)
            continue;
        std::error_code sizeError;
        const auto size = entry.file_size(sizeError);
        days.push_back({*day, sizeError ? 0 : static_cast<int64_t>(size)});
    }
    return days;
}

QString LogSizeText(int64_t size) {
    return size > kMegabyte ? QString("%1MB").arg(size / kMegabyte) : QString("%1KB").arg(size / 1024);
}

std::vector<QDate> DeleteLogDays(const fs::path& folder, const std::vector<QDate>& days,
                                 const std::function<bool(QDate)>& isWritten,
                                 const std::function<void(QDate, int)>& onDay) {
    std::vector<QDate> failed;
    int done = 0;
    for (const QDate day : days) {
        if (CurrentStop().IsRaised())
            break;
        if (onDay)
            onDay(day, ++done);
        if (isWritten(day)) {
            failed.push_back(day);
            continue;
        }
        const TDayFiles files = DayFilesOf(folder, day);
        std::error_code dataError;
        std::error_code messageError;
        // Both are attempted. A file that is missing is gone already, as deleting it was to make it.
        fs::remove(files.data, dataError);
        fs::remove(files.messages, messageError);
        if (dataError || messageError)
            failed.push_back(day);
    }
    return failed;
}

void RunDeleteLogWizard(CStationDoc& doc, QWidget* parent) {
    CWizard wizard(QCoreApplication::translate("CDeleteLogPage", "Delete log"), THelpTopic{"exp_manlog.htm"}, parent);
    wizard.setObjectName("deleteLogWizard");
    wizard.setPixmap(QWizard::LogoPixmap, Picture("wizards/delete-log").pixmap(40));
    wizard.addPage(new CDeleteLogPage(doc));
    wizard.setButtonText(QWizard::FinishButton, QCoreApplication::translate("CDeleteLogPage", "Close"));
    wizard.setOption(QWizard::NoCancelButton);
    wizard.exec();
}
