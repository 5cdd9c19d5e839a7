#include "ui/alerting/AlertLogView.h"

#include "alerting/AlertLogExport.h"
#include "base/Text.h"
#include "platform/Errors.h"
#include "ui/common/WaitCursor.h"
#include "widgets/HelpLauncher.h"
#include "widgets/Messages.h"
#include "widgets/Pictures.h"
#include "widgets/ProgressDialog.h"

#include <QAction>
#include <QBoxLayout>
#include <QFileDialog>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>

#include <set>

namespace {

enum Column { kDate, kMethod, kService, kResult, kColumnCount };

constexpr int kIdRole = Qt::UserRole + 1;
constexpr int kSortRole = Qt::UserRole + 2;

QStandardItem* Cell(const QString& text, const QVariant& sortKey = {}) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setData(sortKey.isValid() ? sortKey : QVariant(text), kSortRole);
    return item;
}

} // namespace

CAlertLogView::CAlertLogView(std::shared_ptr<CAlertLogDb> log, QWidget* parent)
    : QWidget(parent),
      m_log(std::move(log)),
      m_model(new QStandardItemModel(0, kColumnCount, this)),
      m_list(new QTreeView) {
    setObjectName("alertLog");
    setWindowTitle(tr("Notification Log"));
    setWindowIcon(Picture("commands/alert-log"));
    m_model->setHorizontalHeaderLabels({tr("Date"), tr("Notification type"), tr("Service"), tr("Result")});
    m_model->setSortRole(kSortRole);

    auto* tools = new QToolBar;
    QAction* refresh = tools->addAction(Picture("commands/refresh"), tr("Refresh"), this, &CAlertLogView::Refresh);
    refresh->setObjectName("refresh");
    refresh->setToolTip(tr("Refresh the contents."));
    refresh->setShortcut(Qt::Key_F5);
    refresh->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(refresh);
    m_delete = tools->addAction(Picture("commands/delete"), tr("Delete"), this, &CAlertLogView::DeleteSelected);
    m_delete->setObjectName("delete");
    m_delete->setToolTip(tr("Delete the selected records."));
    QAction* exportAll = tools->addAction(Picture("commands/export"), tr("Export"), this, &CAlertLogView::Export);
    exportAll->setObjectName("export");
    exportAll->setToolTip(tr("Export alert log."));

    m_list->setObjectName("rows");
    m_list->setModel(m_model);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The rows stand in the order of the log until a heading is clicked. A left click sorts by its column, again
    // the other way round; a right click sorts by its column in the direction that the header shows.
    QHeaderView* header = m_list->header();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
        m_sortOrder =
            column == m_sortColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        SortBy(column);
    });
    header->viewport()->installEventFilter(this);
    const int character = fontMetrics().horizontalAdvance('0');
    for (const auto& [column, characters] : {std::pair{kDate, 22}, {kMethod, 16}, {kService, 30}})
        m_list->setColumnWidth(column, character * characters);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_delete->setEnabled(m_list->selectionModel()->hasSelection()); });
    m_delete->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(m_list);
    CHelpLauncher::Attach(this, THelpTopic{"ui_notilog.htm"});
}

void CAlertLogView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window shows at once, and fills a moment later.
    if (!std::exchange(m_loaded, true))
        QTimer::singleShot(0, this, &CAlertLogView::Refresh);
}

void CAlertLogView::Refresh() {
    m_loaded = true;
    const CWaitCursor wait;
    m_model->removeRows(0, m_model->rowCount());
    try {
        Fill(m_log->LoadRecent());
    } catch (const std::exception& error) {
        m_model->appendRow(Cell(tr("Cannot read alert log.")));
        ShowWarning(this, ::Fill(tr("The notification log cannot be read.\n%1"), error.what()));
    }
}

void CAlertLogView::Fill(const std::vector<TAlertLogRow>& rows) {
    const QIcon success = Picture("states/normal");
    const QIcon failure = Picture("states/error");
    for (const TAlertLogRow& row : rows) {
        QStandardItem* date = Cell(row.DateText(), row.alertdate);
        date->setIcon(row.alertret ? failure : success);
        date->setData(row.id, kIdRole);
        m_model->appendRow(
            {date, Cell(ToQString(row.alertname)), Cell(ToQString(row.serviceinfo)), Cell(ToQString(row.logmsg))});
    }
    SortBy(m_sortColumn);
}

void CAlertLogView::SortBy(int column) {
    m_sortColumn = column;
    if (column < 0)
        return;
    m_list->header()->setSortIndicator(column, m_sortOrder);
    m_model->sort(column, m_sortOrder);
}

bool CAlertLogView::eventFilter(QObject* watched, QEvent* event) {
    QHeaderView* header = m_list->header();
    if (watched == header->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int column = header->logicalIndexAt(mouse->position().toPoint());
        if (mouse->button() == Qt::RightButton && column >= 0) {
            m_sortOrder = header->sortIndicatorOrder();
            SortBy(column);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

std::vector<int> CAlertLogView::SelectedIds() const {
    std::vector<int> ids;
    for (const QModelIndex& index : m_list->selectionModel()->selectedRows(kDate)) {
        if (const QVariant id = index.data(kIdRole); id.isValid())
            ids.push_back(id.toInt());
    }
    return ids;
}

void CAlertLogView::DeleteSelected() {
    const std::vector<int> ids = SelectedIds();
    if (ids.empty() || !AskYesNo(this, tr("Are you sure you want to remove selected records?")))
        return;
    std::set<int> deleted;
    try {
        RunWithProgress(this, tr("Deleting notification log..."), [&](CProgress& progress) {
            const auto total = static_cast<int64_t>(ids.size());
            for (int64_t done = 0; done < total && !progress.IsStopped(); ++done) {
                // A row that another window has deleted already is gone all the same.
                (void)m_log->Delete(ids[done]);
                deleted.insert(ids[done]);
                progress.SetCount(done + 1, total);
            }
        });
    } catch (const std::exception& error) {
        ShowWarning(this, ::Fill(tr("The notification log cannot be changed.\n%1"), error.what()));
    }
    for (int row = m_model->rowCount() - 1; row >= 0; --row) {
        if (deleted.contains(m_model->item(row, kDate)->data(kIdRole).toInt()))
            m_model->removeRow(row);
    }
}

void CAlertLogView::Export() {
    QFileDialog dialog(this, tr("Export alert log."), {}, tr("Tab-separated text (*.xls *.txt);;All files (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets the one that spreadsheets open.
    dialog.setDefaultSuffix("xls");
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        ExportTo(dialog.selectedFiles().front());
}

void CAlertLogView::ExportTo(const QString& file) {
    try {
        bool empty = false;
        RunWithProgress(this, tr("Exporting notification log..."), [&](CProgress& progress) {
            const std::vector<TAlertLogRow> rows = m_log->LoadRecent();
            empty = rows.empty();
            if (!empty)
                ExportAlertLog(rows, file.toStdString(), progress);
        });
        if (empty)
            ShowInformation(this, tr("There is no notification log to export."));
    } catch (const CSystemError& error) {
        ShowWarning(this, ::Fill(tr("Failed to create an exported file! (Code: %1)"), error.Code()));
    } catch (const std::exception& error) {
        ShowWarning(this, ::Fill(tr("Failed to create an exported file!\n%1"), error.what()));
    }
}
