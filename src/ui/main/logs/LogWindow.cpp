#include "ui/main/logs/LogWindow.h"

#include "base/Text.h"
#include "contract/ExtService.h"
#include "core/model/ResultTexts.h"
#include "platform/Errors.h"
#include "ui/main/results/ResultDetailDlg.h"
#include "ui/main/workspace/WorkspaceBar.h"
#include "widgets/Pictures.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>

namespace {

constexpr int kColumnLetters[] = {14, 14, 9, 8, 24, 8, 36};

std::string DateText(QDate day) {
    return day.toString("yyyyMMdd").toStdString();
}

} // namespace

CLogWindow::CLogWindow(const TConsoleContext& context, TLogSource source, QWidget* parent)
    : QWidget(parent), m_context(context), m_source(std::move(source)), m_day(DateOfDay(DayNumber(m_source.now()))) {
    setObjectName("logWindow");
    setWindowTitle(tr("Log"));
    setWindowIcon(Picture("commands/log"));
    m_date.setObjectName("date");
    m_date.setCalendarPopup(true);
    m_date.setDate(m_day);
    m_date.setToolTip(tr("Select date."));
    // Room to spare beside the drop-down button: the hint leaves none after the widest date, and the dots and
    // digits of a Korean date run up to the button.
    m_date.setMinimumWidth(m_date.sizeHint().width() + 2 * fontMetrics().averageCharWidth());
    m_toolBar.setIconSize({16, 16});
    m_toolBar.addWidget(&m_date);
    const auto add = [this](const char* picture, const QString& text, const QString& tip, auto triggered) {
        QAction* action = m_toolBar.addAction(Picture(QString("commands/") + picture), text, this, triggered);
        action->setObjectName(picture);
        action->setToolTip(tip);
        return action;
    };
    add("refresh", tr("Refresh"), tr("Refresh the contents."), &CLogWindow::Reload);
    m_toolBar.addSeparator();
    add("export", tr("Export"), tr("Export log."), [this] { m_context.commands.Run(Command::ExportLog, {Node()}); });
    m_toolBar.addSeparator();
    m_up = add("up", tr("Up"), tr("Up"), &CLogWindow::Up);
    m_back = add("back", tr("Back"), tr("Back"), &CLogWindow::Back);
    m_forward = add("forward", tr("Forward"), tr("Forward"), &CLogWindow::Forward);

    m_list.setObjectName("logList");
    m_list.setModel(&m_model);
    m_list.setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list.setWordWrap(false);
    m_list.horizontalHeader()->setSectionsClickable(true);
    m_list.horizontalHeader()->setSortIndicatorShown(false);
    m_list.horizontalHeader()->setStretchLastSection(true);
    m_list.verticalHeader()->hide();
    m_list.verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    m_list.setFrameShape(QFrame::NoFrame);
    // Wide enough for the heading in any language, and the status for each status word beside its picture.
    const int padding = 3 * fontMetrics().averageCharWidth();
    const int picture = m_list.style()->pixelMetric(QStyle::PM_SmallIconSize);
    for (int column = 0; const int letters : kColumnLetters) {
        const QString title = m_model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        int width =
            std::max(letters * fontMetrics().averageCharWidth(), fontMetrics().horizontalAdvance(title) + padding);
        for (int status = EXT_STATUS_NONE; column == CLogListModel::kStatus && status <= EXT_STATUS_CHANGED; ++status)
            width = std::max(width, fontMetrics().horizontalAdvance(StatusWord(status)) + picture + padding);
        m_list.setColumnWidth(column++, width);
    }
    connect(m_list.horizontalHeader(), &QHeaderView::sectionClicked, this, &CLogWindow::SortBy);
    // A row that tells of what could not be read spans the list, so that its file can be read whole.
    const auto spanToldRows = [this] {
        m_list.clearSpans();
        for (int row = 0; row < m_model.rowCount(); ++row) {
            if (m_model.At(row).status == 0)
                m_list.setSpan(row, 0, 1, m_model.columnCount());
        }
    };
    connect(&m_model, &QAbstractItemModel::modelReset, this, spanToldRows);
    connect(&m_model, &QAbstractItemModel::layoutChanged, this, spanToldRows);
    connect(&m_list, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { ShowDetail(index.row()); });
    CHelpLauncher::Attach(this, THelpTopic{"ui_log.htm"});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(&m_toolBar);
    layout->addWidget(&m_list, 1);

    m_load.setSingleShot(true);
    connect(&m_load, &QTimer::timeout, this, &CLogWindow::LoadNow);
    connect(&m_date, &QDateEdit::dateChanged, this, &CLogWindow::SetDay);
    connect(&context.doc, &CStationDoc::NodeRemoving, this, [this](const CTreeNode* node) {
        // The rows keep only weak links; the list is emptied when the node itself goes.
        if (node == Node()) {
            m_node.reset();
            m_model.Reset({});
            UpdateButtons();
        }
    });
    UpdateButtons();
}

CLogWindow::~CLogWindow() {
    if (m_waiting)
        QGuiApplication::restoreOverrideCursor();
}

CTreeNode* CLogWindow::Node() const {
    const auto node = m_node.lock();
    return node && node->IsAlive() ? node.get() : nullptr;
}

void CLogWindow::SetDay(QDate day) {
    if (day == m_day)
        return;
    m_day = day;
    m_date.setDate(day);
    Reload();
}

void CLogWindow::ShowNode(CTreeNode* node) {
    if (node && (node->Type() == NodeType::Device || node->Type() == NodeType::Service))
        Show(*node, true);
}

void CLogWindow::Show(CTreeNode& node, bool record) {
    const auto* service = NodeCast<CServiceNode>(&node);
    const CDeviceNode& server = service ? service->Device() : static_cast<const CDeviceNode&>(node);
    QString title = tr("Log") + " - " + ToQString(server.GroupName()) + '/' + ToQString(server.NameOrAddress());
    if (service)
        title += '/' + ToQString(service->GetDisplayName());
    setWindowTitle(title);
    m_node = node.weak_from_this();
    if (record)
        m_history.Add(&node, DateText(m_day), 0, 0, 0);
    Reload();
}

void CLogWindow::Reload() {
    if (!Node())
        return;
    if (!m_waiting) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_waiting = true;
    }
    m_load.start(kLoadDelay);
    UpdateButtons();
}

void CLogWindow::LoadNow() {
    m_load.stop();
    if (m_waiting) {
        QGuiApplication::restoreOverrideCursor();
        m_waiting = false;
    }
    std::vector<TLogRow> rows;
    CTreeNode* node = Node();
    // Whatever the writer still holds is written out first, so that the newest polls are listed.
    std::vector<CServiceNode*> services;
    if (auto* service = NodeCast<CServiceNode>(node))
        services.push_back(service);
    else if (node)
        for (CTreeNode* child : m_context.workspace.ServerTree().Model().Subtree(node))
            if (auto* found = NodeCast<CServiceNode>(child))
                services.push_back(found);
    for (CServiceNode* service : services)
        m_source.flush(service->Id());

    CPollingLog log;
    const TDayFiles files = DayFilesOf(m_source.folder(), m_day);
    if (!services.empty() && log.Open(files, CPollingLog::Mode::ReadOnly)) {
        for (CServiceNode* service : services)
            ReadService(*service, log, rows);
        if (const std::optional<TLogTrouble> trouble = log.MessageTrouble())
            rows.push_back(
                {.message = tr("The reply messages could not be read:") + ' ' + ToQString(DescribeTrouble(*trouble))});
        log.Close();
    } else if (!services.empty() && log.GetLastError() != kErrorFileNotFound) {
        // A day without log files is only empty.
        const std::filesystem::path file = log.GetLastErrorFile();
        rows.push_back({.message = tr("The log of this day could not be read:") + ' ' +
                                   ToQString(DescribeTrouble({log.GetLastError(), file.empty() ? files.data : file}))});
    }
    m_model.Reset(std::move(rows));
    UpdateButtons();
}

void CLogWindow::ReadService(CServiceNode& service, CPollingLog& log, std::vector<TLogRow>& rows) {
    const QString server = ToQString(service.Device().NameOrAddress());
    const QString name = ToQString(service.GetDisplayName());
    TPollingLog record;
    TLogPosition position;
    bool more = log.GetFirst(service.Id(), record, position);
    for (; more; more = log.GetNext(record, position)) {
        rows.push_back(
            {.status = record.status,
             .server = server,
             .service = name,
             .rtt = static_cast<uint32_t>(record.rtt),
             .time = record.pollTime,
             .code = ToQString(std::string_view(record.retCode, strnlen(record.retCode, sizeof record.retCode))),
             .message = ToQString(record.retMsg ? record.retMsg : ""),
             .node = service.weak_from_this()});
    }
    if (log.GetLastError() != 0)
        rows.push_back({.message = Fill(tr("Cannot read log of %1/%2 anymore."), server, name) + ' ' +
                                   ToQString(DescribeTrouble({log.GetLastError(), log.GetLastErrorFile()}))});
}

void CLogWindow::SortBy(int column) {
    // The rows come in the order of the file until a heading is clicked; again on it turns the order round. The
    // header has turned its own mark by the time it reports the click, so the order is the model's to keep.
    QHeaderView& header = *m_list.horizontalHeader();
    const bool again = m_model.SortColumn() == column;
    const Qt::SortOrder order =
        again && m_model.SortOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    header.setSortIndicatorShown(true);
    header.setSortIndicator(column, order);
    m_model.sort(column, order);
}

void CLogWindow::Up() {
    const auto* service = NodeCast<CServiceNode>(Node());
    if (!service)
        return;
    CDeviceNode& server = service->Device();
    Show(server, true);
    SelectInTree(server);
}

void CLogWindow::Back() {
    Step(false);
}

void CLogWindow::Forward() {
    Step(true);
}

void CLogWindow::Step(bool forward) {
    const auto step = [&] { return forward ? m_history.Forward() : m_history.Back(); };
    int steps = 0;
    for (const TNavEntry* entry = step(); entry; entry = step()) {
        ++steps;
        CTreeNode* node = entry->Node();
        if (!node || !m_context.workspace.ServerTree().Model().Contains(node))
            continue;
        const QDate day = QDate::fromString(QString::fromStdString(entry->text), "yyyyMMdd");
        m_day = day.isValid() ? day : m_day;
        const QSignalBlocker blocker(m_date);
        m_date.setDate(m_day);
        Show(*node, false);
        SelectInTree(*node);
        return;
    }
    // No live step that way: stay where the window was.
    while (steps-- > 0)
        forward ? m_history.Back() : m_history.Forward();
    UpdateButtons();
}

void CLogWindow::SelectInTree(const CTreeNode& node) {
    m_context.workspace.ServerTree().SelectQuietly(&node);
}

void CLogWindow::UpdateButtons() {
    m_up->setEnabled(CanUp());
    m_back->setEnabled(m_history.CanBack());
    m_forward->setEnabled(m_history.CanForward());
}

void CLogWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F5)
        Reload();
    else
        QWidget::keyPressEvent(event);
}

void CLogWindow::ShowDetail(int row) {
    if (row < 0 || row >= m_model.rowCount() || m_model.At(row).status == 0)
        return;
    int shown = row;
    const auto detailAt = [this](int place) {
        const TLogRow& logged = m_model.At(place);
        const auto node = logged.node.lock();
        auto* service = node && node->IsAlive() ? NodeCast<CServiceNode>(node.get()) : nullptr;
        const TValueLabels labels = GetValueLabels(service);
        return TResultDetail{.time = CLogListModel::TimeText(logged.time),
                             .server = logged.server,
                             .service = logged.service,
                             .valueLabel = labels.name + " :",
                             .value = Fill("%1 (%2)", logged.rtt, labels.unit),
                             .status = StatusWord(logged.status),
                             .code = logged.code,
                             .message = logged.message};
    };
    const auto stepper = [&](int step) -> std::optional<TResultDetail> {
        const int next = shown + step;
        // The row that tells of a failed read shows nothing.
        if (next < 0 || next >= m_model.rowCount() || m_model.At(next).status == 0)
            return std::nullopt;
        shown = next;
        m_list.clearSelection();
        m_list.selectRow(next);
        m_list.scrollTo(m_model.index(next, 0));
        return detailAt(next);
    };
    CResultDetailDlg dialog(detailAt(row), stepper, this);
    dialog.exec();
}
