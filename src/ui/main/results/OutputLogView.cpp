#include "ui/main/results/OutputLogView.h"

#include "ui/main/results/ResultDetailDlg.h"
#include "ui/main/workspace/WorkspaceBar.h"

#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace {

constexpr std::chrono::seconds kHoldTime(20);

/// In digits. The last column takes the rest.
constexpr int kColumnWidths[] = {8, 20, 18, 20, 10, 18, 12};

} // namespace

COutputLogView::COutputLogView(CResultsModel& model, CStationDoc& doc, CCommands& commands, CWorkspaceBar& workspace)
    : m_model(model), m_doc(doc), m_commands(commands), m_workspace(workspace) {
    setModel(&model);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setFrameShape(NoFrame);
    SizeColumns();
    CHelpLauncher::Attach(this, THelpTopic{"ui_monresults.htm"});

    m_holdTimer.setSingleShot(true);
    connect(&m_holdTimer, &QTimer::timeout, this, &COutputLogView::Release);
    connect(&model, &QAbstractItemModel::rowsInserted, this, &COutputLogView::FollowNewest);
    connect(&model, &QAbstractItemModel::rowsRemoved, this, &COutputLogView::FollowNewest);
    connect(&model, &QAbstractItemModel::modelReset, this, &COutputLogView::FollowNewest);
    connect(this, &QAbstractItemView::doubleClicked, this, &COutputLogView::ShowDetail);
}

void COutputLogView::SizeColumns() {
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setStretchLastSection(true);
    // Never narrower than the caption, which is longer in some languages.
    for (int column = 0; const int digits : kColumnWidths) {
        setColumnWidth(column, std::max(digits * fontMetrics().horizontalAdvance('0'),
                                        horizontalHeader()->sectionSizeHint(column)));
        ++column;
    }
}

void COutputLogView::Hold() {
    m_model.SetHeld(true);
    m_holdTimer.start(kHoldTime);
}

void COutputLogView::Release() {
    m_model.SetHeld(false);
    m_holdTimer.stop();
}

void COutputLogView::FollowNewest() {
    if (isVisible() && !m_model.IsHeld() && !m_showsDetail && !verticalScrollBar()->isSliderDown())
        scrollToBottom();
}

void COutputLogView::mousePressEvent(QMouseEvent* event) {
    if (indexAt(event->pos()).isValid())
        Hold();
    QTableView::mousePressEvent(event);
}

void COutputLogView::focusOutEvent(QFocusEvent* event) {
    if (event->reason() != Qt::PopupFocusReason)
        Release();
    QTableView::focusOutEvent(event);
}

void COutputLogView::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    FollowNewest();
}

void COutputLogView::contextMenuEvent(QContextMenuEvent* event) {
    const QModelIndex index = event->reason() == QContextMenuEvent::Mouse ? indexAt(event->pos()) : currentIndex();
    if (!index.isValid())
        return;
    Hold();

    const int id = m_model.At(index.row()).result.serviceId;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("&Release Scroll Lock"), this, &COutputLogView::Release)->setObjectName("release");
    menu->addSeparator();
    const auto add = [&](const QString& text, const char* name, auto triggered) {
        QAction* action = menu->addAction(text, this, triggered);
        action->setObjectName(name);
        action->setEnabled(m_doc.FindService(id) != nullptr);
    };
    add(tr("&Find Service in Network"), "findService", [=, this] { FindInNetwork(id, false); });
    add(tr("F&ind Server in Network"), "findServer", [=, this] { FindInNetwork(id, true); });
    menu->addSeparator();
    add(tr("&Properties..."), "properties",
        [=, this] { m_commands.Run(Command::ServiceProperties, {m_doc.FindService(id)}); });
    menu->popup(event->globalPos());
}

void COutputLogView::FindInNetwork(int serviceId, bool itsServer) {
    if (const CServiceNode* service = m_doc.FindService(serviceId))
        m_workspace.FindInNetwork(itsServer ? &service->Device() : static_cast<const CTreeNode*>(service));
}

void COutputLogView::ShowDetail(const QModelIndex& index) {
    // Rows are trimmed and refilled while the dialog is open, so it knows its own by the serial.
    uint64_t shown = 0;
    const auto detailAt = [&](int place) {
        const TResultRow& row = m_model.At(place);
        shown = row.serial;
        return TResultDetail::Of(row.result, row.server, row.service, m_doc.FindService(row.result.serviceId));
    };
    const auto stepper = [&](int step) -> std::optional<TResultDetail> {
        const std::optional<int> place = m_model.Neighbour(shown, step);
        if (!place)
            return std::nullopt;
        setCurrentIndex(m_model.index(*place, 0));
        return detailAt(*place);
    };

    const QScopedValueRollback showing(m_showsDetail, true);
    CResultDetailDlg dialog(detailAt(index.row()), stepper, this);
    FindInNetwork(m_model.At(index.row()).result.serviceId, index.column() == CResultsModel::kServer);
    dialog.exec();
}
