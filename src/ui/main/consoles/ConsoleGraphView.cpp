#include "ui/main/consoles/ConsoleGraphView.h"

#include "ui/main/status/ConsoleStatusData.h"
#include "ui/main/workspace/WorkspaceBar.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

constexpr int kVisibleMargin = 6;
constexpr int kSelectionWidth = 2;
constexpr QColor kNormalBack(0xf5, 0xf5, 0xf5);
constexpr QColor kErrorBack(0xfa, 0x20, 0x20);
constexpr QColor kOtherBack(0xff, 0xff, 0xf5);
constexpr QColor kSelectionColor(0x00, 0x00, 0x90);

QColor BackgroundOf(const TConsoleStatusEntry* entry) {
    if (!entry || entry->state == NodeState::NoResult || entry->state == NodeState::Off)
        return kOtherBack;
    return entry->state == NodeState::Error ? kErrorBack : kNormalBack;
}

bool IsInRebuiltSet(StatusFilter filter) {
    return filter == StatusFilter::Normal || filter == StatusFilter::Error;
}

} // namespace

CConsoleGraphView::CConsoleGraphView(CConsoleFrame& frame) : m_frame(frame), m_context(frame.Context()) {
    setObjectName("graphConsole");
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    CHelpLauncher::Attach(this, THelpTopic{"ui_graph.htm"});
    m_refill.setSingleShot(true);
    connect(&m_refill, &QTimer::timeout, this,
            [this] { Refill(m_selected < m_cells.size() ? m_cells[m_selected] : nullptr); });
    Connect();
}

void CConsoleGraphView::Connect() {
    const CStationDoc* doc = &m_context.doc;
    connect(doc, &CStationDoc::NodeAdded, this, [this](const TViewHint& hint) {
        if (hint.node->Type() == NodeType::Service)
            RefillSoon();
    });
    connect(doc, &CStationDoc::NodeChanged, this, [this](const TViewHint& hint) {
        if (hint.node && hint.node->Type() == NodeType::ServerGroup)
            m_frame.FillServerCombo();
        RefillSoon();
    });
    connect(doc, &CStationDoc::DeviceMoved, this, &CConsoleGraphView::RefillSoon);
    connect(doc, &CStationDoc::NodeRemoving, this, &CConsoleGraphView::RemoveCell);
    connect(doc, &CStationDoc::SettingsChanged, this, [this] {
        m_frame.FillServerCombo();
        m_frame.UpdateTitle();
        Lay();
    });
    connect(doc, &CStationDoc::MonitoringStarted, viewport(), qOverload<>(&QWidget::update));
    connect(doc, &CStationDoc::PollResultApplied, this, [this](const CServiceNode* service) {
        RedrawCell(service);
        // A service may enter or leave the set.
        if (IsInRebuiltSet(m_frame.Status()))
            RefillSoon();
    });
}

void CConsoleGraphView::Rebuild(int state) {
    Refill(nullptr);
    if (state > 0 && static_cast<size_t>(state) < m_cells.size()) {
        m_selected = static_cast<size_t>(state);
        EnsureVisible(m_selected, kVisibleMargin);
    }
}

void CConsoleGraphView::RefillSoon() {
    m_refill.start(0);
}

void CConsoleGraphView::Refill(const CTreeNode* keep) {
    m_refill.stop();
    // A renamed group or server is named anew.
    m_frame.UpdateTitle();
    const TConsoleFilter filter = m_frame.Filter();
    if (filter.scope && filter.scope->Type() != NodeType::ServerGroup && filter.scope->Type() != NodeType::Device)
        return;

    m_cells.clear();
    for (const auto& [id, service] : m_context.doc.Services()) {
        if (Passes(*service, filter))
            m_cells.push_back(service.get());
    }
    std::ranges::stable_sort(
        m_cells, [this](const CServiceNode* a, const CServiceNode* b) { return m_frame.CompareNodes(*a, *b) < 0; });
    m_indexOf.clear();
    for (size_t index = 0; index < m_cells.size(); ++index)
        m_indexOf[m_cells[index]] = index;

    const auto kept = m_indexOf.find(keep);
    m_selected = kept != m_indexOf.end() ? kept->second : 0;
    Lay();
}

void CConsoleGraphView::RemoveCell(const CTreeNode* node) {
    const auto found = m_indexOf.find(node);
    if (found == m_indexOf.end())
        return;
    const size_t removed = found->second;
    m_cells.erase(m_cells.begin() + static_cast<ptrdiff_t>(removed));
    m_indexOf.erase(found);
    for (auto& [cell, index] : m_indexOf) {
        if (index > removed)
            --index;
    }
    if (m_selected > removed || m_selected >= m_cells.size())
        m_selected = m_selected > 0 ? m_selected - 1 : 0;
    Lay();
}

void CConsoleGraphView::Lay() {
    m_layout.Arrange(m_context.status.CellSize(), viewport()->width(), m_cells.size());
    verticalScrollBar()->setRange(0, std::max(0, m_layout.Height() - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(m_layout.Cell().height() / 4 + 1);
    viewport()->update();
}

void CConsoleGraphView::RedrawCell(const CServiceNode* service) {
    if (const auto found = m_indexOf.find(service); found != m_indexOf.end())
        viewport()->update(OnScreen(found->second)
                               .adjusted(-kSelectionWidth, -kSelectionWidth, kSelectionWidth + 1, kSelectionWidth + 1));
}

QRect CConsoleGraphView::OnScreen(size_t index) const {
    return m_layout.CellRect(index).translated(0, -verticalScrollBar()->value());
}

void CConsoleGraphView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), Qt::white);
    const int scroll = verticalScrollBar()->value();
    const auto [first, end] = m_layout.CellsBetween(event->rect().top() + scroll, event->rect().bottom() + scroll);
    for (size_t index = first; index < end; ++index) {
        const QRect cell = OnScreen(index);
        if (!cell.adjusted(-kSelectionWidth, -kSelectionWidth, kSelectionWidth, kSelectionWidth)
                 .intersects(event->rect()))
            continue;
        CServiceNode& service = *m_cells[index];
        m_context.status.DrawGraph(painter, cell.topLeft(), service, BackgroundOf(m_context.status.Find(&service)));
        if (index == m_selected) {
            painter.setPen(QPen(kSelectionColor, kSelectionWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(cell.adjusted(-1, -1, 1, 1));
        }
    }
}

void CConsoleGraphView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    Lay();
}

void CConsoleGraphView::scrollContentsBy(int, int dy) {
    viewport()->scroll(0, dy);
}

void CConsoleGraphView::SetSelection(size_t index) {
    if (m_cells.empty())
        return;
    index = std::min(index, m_cells.size() - 1);
    if (index != m_selected)
        RedrawCell(m_cells[std::min(m_selected, m_cells.size() - 1)]);
    m_selected = index;
    RedrawCell(m_cells[index]);
    EnsureVisible(index, kVisibleMargin);
}

void CConsoleGraphView::EnsureVisible(size_t index, int margin) {
    const QRect cell = m_layout.CellRect(index);
    QScrollBar& bar = *verticalScrollBar();
    if (cell.top() < bar.value())
        bar.setValue(cell.top() - margin);
    else if (cell.bottom() >= bar.value() + viewport()->height())
        bar.setValue(cell.bottom() + 1 - viewport()->height() + margin);
}

std::optional<size_t> CConsoleGraphView::HitTest(QPoint point) const {
    return m_layout.HitTest(point + QPoint(0, verticalScrollBar()->value()));
}

void CConsoleGraphView::Move(CellMove move) {
    const int top = verticalScrollBar()->value();
    const size_t target = MoveSelection(m_layout, m_selected, move, {top, top + viewport()->height()});
    SetSelection(target);
    if (move == CellMove::PageUp || move == CellMove::FirstRowSameColumn)
        verticalScrollBar()->setValue(m_layout.CellRect(target).top() - kVisibleMargin);
    else if (move == CellMove::PageDown || move == CellMove::LastRowSameColumn)
        verticalScrollBar()->setValue(m_layout.CellRect(target).bottom() + 1 + kVisibleMargin - viewport()->height());
}

void CConsoleGraphView::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    const std::map<int, std::pair<CellMove, CellMove>> moves = {
        {Qt::Key_Left, {CellMove::Left, CellMove::Left}},
        {Qt::Key_Right, {CellMove::Right, CellMove::Right}},
        {Qt::Key_Up, {CellMove::Up, CellMove::Up}},
        {Qt::Key_Down, {CellMove::Down, CellMove::Down}},
        {Qt::Key_Home, {CellMove::RowStart, CellMove::First}},
        {Qt::Key_End, {CellMove::RowEnd, CellMove::LastRowSameColumn}},
        {Qt::Key_PageUp, {CellMove::PageUp, CellMove::FirstRowSameColumn}},
        {Qt::Key_PageDown, {CellMove::PageDown, CellMove::LastRowSameColumn}},
    };
    const auto found = moves.find(event->key());
    if (found == moves.end()) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    Move(control ? found->second.second : found->second.first);
}

bool CConsoleGraphView::focusNextPrevChild(bool next) {
    Move(next ? CellMove::Next : CellMove::Previous);
    return true;
}

void CConsoleGraphView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        if (const auto index = HitTest(event->position().toPoint()))
            SetSelection(*index);
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void CConsoleGraphView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (const auto index = HitTest(event->position().toPoint())) {
        SetSelection(*index);
        m_context.workspace.FindInNetwork(m_cells[*index]);
    }
    viewport()->update();
}
