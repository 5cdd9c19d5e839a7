#include "ui/main/consoles/ConsoleIconView.h"

#include "base/Text.h"
#include "core/model/Captions.h"
#include "core/model/ResultTexts.h"
#include "ui/common/WaitCursor.h"
#include "ui/main/commands/ServiceCommands.h"
#include "ui/main/consoles/IconLabel.h"
#include "ui/main/status/ConsoleStatusData.h"
#include "ui/main/status/StatusLine.h"
#include "ui/main/workspace/WorkspaceBar.h"
#include "widgets/Messages.h"
#include "widgets/Pictures.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

constexpr QSize kLargeIcon(32, 32);
constexpr QSize kSmallIcon(16, 16);
constexpr int kLargeGridLetters = 14;
constexpr int kLayoutBatch = 2000;

std::vector<int> ServiceIdsOf(const std::vector<CTreeNode*>& nodes) {
    std::vector<int> ids;
    for (const CTreeNode* node : nodes) {
        if (const auto* service = NodeCast<CServiceNode>(node))
            ids.push_back(service->Id());
        else if (const auto* server = NodeCast<CDeviceNode>(node))
            std::ranges::transform(server->Services(), std::back_inserter(ids), &CServiceNode::Id);
    }
    return ids;
}

/// Gives every large icon its whole cell of the grid, so that a label wraps and is cut only at the cell's width.
/// The list takes one size for every item from one of them, which for a short label is the icon's width.
class CCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto* view = qobject_cast<const QListView*>(parent());
        if (view && view->viewMode() == QListView::IconMode && view->gridSize().isValid())
            return view->gridSize();
        return QStyledItemDelegate::sizeHint(option, index);
    }

protected:
    /// The label stands right below its icon, not in the middle of the room left, and is cut only where it must.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->decorationPosition != QStyleOptionViewItem::Top)
            return;
        option->displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
        if (option->rect.isEmpty())
            return;
        const QWidget* view = option->widget;
        const QStyle* style = view ? view->style() : QApplication::style();
        const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, option, view);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        option->text = FitIconLabel(option->text, option->font, {room.width() - 2 * margin, room.height()});
    }
};

const CDeviceNode& ServerOf(const CTreeNode& node) {
    if (const auto* service = NodeCast<CServiceNode>(&node))
        return service->Device();
    return static_cast<const CDeviceNode&>(node);
}

} // namespace

void CConsoleIconModel::Reset(std::vector<CTreeNode*> nodes) {
    beginResetModel();
    m_nodes = std::move(nodes);
    m_rows.clear();
    for (int row = 0; const CTreeNode* node : m_nodes)
        m_rows[node] = row++;
    endResetModel();
}

void CConsoleIconModel::Remove(const CTreeNode* node) {
    const auto row = RowOf(node);
    if (!row)
        return;
    beginRemoveRows({}, *row, *row);
    m_nodes.erase(m_nodes.begin() + *row);
    m_rows.erase(node);
    for (auto& [other, place] : m_rows) {
        if (place > *row)
            --place;
    }
    endRemoveRows();
}

std::optional<int> CConsoleIconModel::RowOf(const CTreeNode* node) const {
    const auto found = m_rows.find(node);
    return found != m_rows.end() ? std::optional(found->second) : std::nullopt;
}

void CConsoleIconModel::Refresh(bool errorsOnly) {
    if (!errorsOnly) {
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1), {Qt::DecorationRole});
        return;
    }
    for (int row = 0; row < rowCount(); ++row) {
        if (IsInError(*NodeAt(row)))
            emit dataChanged(index(row), index(row), {Qt::DecorationRole});
    }
}

bool CConsoleIconModel::IsInError(const CTreeNode& node) const {
    const TConsoleStatusEntry* entry = m_context.status.Find(&node);
    return entry && entry->state == NodeState::Error;
}

int CConsoleIconModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_nodes.size());
}

QVariant CConsoleIconModel::data(const QModelIndex& index, int role) const {
    const CTreeNode& node = *NodeAt(index.row());
    const TTitleOptions styles = *m_context.doc.Env().Options();
    switch (role) {
    case Qt::DisplayRole:
        if (const auto* service = NodeCast<CServiceNode>(&node))
            return ToQString(FormatServiceLabel(styles, *service, m_oneLine));
        return ToQString(FormatDeviceLabel(styles, static_cast<const CDeviceNode&>(node), m_oneLine));
    case Qt::DecorationRole: {
        CImageListStore& store = CImageListStore::Instance();
        const TConsoleStatusEntry* entry = m_context.status.Find(&node);
        const bool hidden = !m_marksShown && entry && entry->state == NodeState::Error;
        return store.WithOverlay(store.NodeIcon(&node),
                                 entry && !hidden ? CConsoleStatusData::GetStatusImage(*entry) : Overlay::None);
    }
    case Qt::ToolTipRole:
        return m_tipsShown ? QVariant(PlainToolTip(Tip(node))) : QVariant();
    default:
        return {};
    }
}

QString CConsoleIconModel::Tip(const CTreeNode& node) const {
    const CDeviceNode& server = ServerOf(node);
    const auto* service = NodeCast<CServiceNode>(&node);
    QString tip = ToQString(service ? FormatServiceLabel(*m_context.doc.Env().Options(), *service, true)
                                    : FormatDeviceLabel(*m_context.doc.Env().Options(), server, true));
    tip += '\n' + tr("ServerGroup") + ": " + ToQString(server.GroupName()) + '\n';
    tip += tr("Server") + ": " + ToQString(FormatDeviceCaption(*m_context.doc.Env().Options(), server)) + '\n';

    const CPollResult* result = service ? &service->LastResult() : server.LatestResult();
    const TConsoleStatusEntry* entry = m_context.status.Find(&node);
    if (result && result->pollTime > 0 && entry) {
        tip += '\n' + tr("Request") + ": " + FormatPollTime(result->pollTime);
        tip += '\n' + tr("Error count") + ": " + QString::number(entry->errorCount);
        tip += '\n' + tr("RTT (ms)") + ": " + QString::number(static_cast<uint32_t>(result->rtt)) + " ms";
        tip += '\n' + tr("Status") + ": " + StatusWord(entry->status);
        tip += '\n' + tr("Reply code") + ": " + ToQString(result->code);
        tip += '\n' + tr("Reply message") + ": " + ToQString(result->message);
    } else if (service) {
        tip += tr("Request") + ": " + tr("No Career");
    }
    return tip;
}

CConsoleIconView::CConsoleIconView(CConsoleFrame& frame)
    : m_frame(frame), m_context(frame.Context()), m_model(frame.Context()) {
    setObjectName("iconConsole");
    setModel(&m_model);
    setItemDelegate(new CCellDelegate(this));
    setFrameShape(NoFrame);
    setSelectionMode(ExtendedSelection);
    setMovement(Static);
    setResizeMode(Adjust);
    setLayoutMode(Batched);
    setBatchSize(kLayoutBatch);
    setEditTriggers(NoEditTriggers);
    CHelpLauncher::Attach(this, THelpTopic{"ui_icon.htm"});
    m_context.statusLine.Watch(viewport());
    SetLargeIcons(true);
    AddButtons();

    m_blink.setInterval(kBlinkPeriod);
    connect(&m_blink, &QTimer::timeout, this, &CConsoleIconView::Blink);
    m_rebuild.setSingleShot(true);
    connect(&m_rebuild, &QTimer::timeout, this, [this] { Rebuild(State()); });
    connect(this, &QAbstractItemView::doubleClicked, this, &CConsoleIconView::Open);
    ApplyOptions();
    Connect();
    if (m_context.doc.IsMonitoring())
        StartBlink();
}

void CConsoleIconView::AddButtons() {
    QToolBar& bar = m_frame.ToolBar();
    bar.addSeparator();
    m_blinkButton = bar.addAction(Picture("commands/blink"), tr("Blink"), this, &CConsoleIconView::ToggleBlink);
    m_blinkButton->setObjectName("blink");
    m_blinkButton->setCheckable(true);
    bar.addSeparator();
    m_largeButton =
        bar.addAction(Picture("commands/large-icons"), tr("Large Icons"), this, [this] { SetLargeIcons(true); });
    m_smallButton =
        bar.addAction(Picture("commands/small-icons"), tr("Small Icons"), this, [this] { SetLargeIcons(false); });
    m_largeButton->setObjectName("largeIcons");
    m_smallButton->setObjectName("smallIcons");
    for (QAction* button : {m_largeButton, m_smallButton})
        button->setCheckable(true);
    SetLargeIcons(m_large);
}

void CConsoleIconView::Connect() {
    const CStationDoc* doc = &m_context.doc;
    connect(doc, &CStationDoc::NodeAdded, this, [this](const TViewHint& hint) {
        if (hint.node->Type() == NodeType::Service)
            RebuildSoon();
    });
    connect(doc, &CStationDoc::NodeChanged, this, [this](const TViewHint& hint) { UpdateNode(hint.node); });
    connect(doc, &CStationDoc::DeviceMoved, this, &CConsoleIconView::RebuildSoon);
    connect(doc, &CStationDoc::NodeRemoving, this, [this](const CTreeNode* node) { m_model.Remove(node); });
    connect(doc, &CStationDoc::SettingsChanged, this, [this] {
        ApplyOptions();
        if (m_frame.FillServerCombo())
            RebuildSoon();
    });
    connect(doc, &CStationDoc::MonitoringStarted, this, [this] {
        m_model.Refresh(false);
        StartBlink();
    });
    connect(doc, &CStationDoc::MonitoringStopped, this, &CConsoleIconView::StopBlink);
    connect(doc, &CStationDoc::PollResultApplied, this, [this](CServiceNode* service) {
        for (const CTreeNode* node :
             {static_cast<const CTreeNode*>(service), static_cast<const CTreeNode*>(&service->Device())}) {
            if (const auto row = m_model.RowOf(node))
                emit m_model.dataChanged(m_model.index(*row), m_model.index(*row), {Qt::DecorationRole});
        }
        if (m_frame.Status() == StatusFilter::Normal || m_frame.Status() == StatusFilter::Error)
            RebuildSoon();
    });
    connect(doc, &CStationDoc::CycleEnded, this, [this] { m_model.Refresh(false); });
}

void CConsoleIconView::ApplyOptions() {
    const auto options = m_context.doc.Env().Options();
    m_blinkEnabled = options->Has(kBlinkErrorIcons);
    m_blinkButton->setChecked(m_blinkEnabled);
    m_model.SetTipsShown(options->Has(kResultBalloons));
    if (!m_blinkEnabled)
        StopBlink();
    else if (m_context.doc.IsMonitoring())
        StartBlink();
}

void CConsoleIconView::SetLargeIcons(bool large) {
    m_large = large;
    if (m_largeButton) {
        m_largeButton->setChecked(large);
        m_smallButton->setChecked(!large);
    }
    m_model.SetOneLine(!large);
    // A small icon has its whole text on one line, and each column of them is as wide as its widest.
    setUniformItemSizes(large);
    setWordWrap(large);
    setViewMode(large ? IconMode : ListMode);
    setFlow(large ? LeftToRight : TopToBottom);
    setWrapping(true);
    setIconSize(large ? kLargeIcon : kSmallIcon);
    const int letter = fontMetrics().averageCharWidth();
    setGridSize(large ? QSize(kLargeGridLetters * letter, kLargeIcon.height() + 3 * fontMetrics().height() + 8)
                      : QSize());
    setSpacing(large ? 0 : 2);
    if (!m_model.Nodes().empty())
        Rebuild(State());
}

void CConsoleIconView::Rebuild(int state) {
    m_rebuild.stop();
    // A renamed group or server is named anew.
    m_frame.UpdateTitle();
    const TConsoleFilter filter = m_frame.Filter();
    std::vector<CTreeNode*> nodes;
    for (const auto& [id, server] : m_context.doc.Devices()) {
        if (!IsInScope(*server, filter.scope))
            continue;
        if (PassesServer(*server, filter))
            nodes.push_back(server.get());
        for (CServiceNode* service : server->Services()) {
            if (PassesService(*service, filter))
                nodes.push_back(service);
        }
    }
    std::ranges::stable_sort(
        nodes, [this](const CTreeNode* a, const CTreeNode* b) { return m_frame.CompareNodes(*a, *b) < 0; });
    m_model.Reset(std::move(nodes));
    if (state >= 0 && state < m_model.rowCount()) {
        setCurrentIndex(m_model.index(state));
        scrollTo(currentIndex());
    }
}

void CConsoleIconView::RebuildSoon() {
    m_rebuild.start(0);
}

void CConsoleIconView::UpdateNode(CTreeNode* node) {
    if (!node || (node->Type() != NodeType::Device && node->Type() != NodeType::Service)) {
        if (node && node->Type() == NodeType::ServerGroup && m_frame.FillServerCombo())
            RebuildSoon();
        return;
    }
    if (node == m_frame.FilterNode()) {
        m_frame.FillServerCombo();
        m_frame.UpdateTitle();
    }
    const bool passes = Passes(*node, m_frame.Filter());
    const auto row = m_model.RowOf(node);
    if (passes != row.has_value())
        RebuildSoon();
    else if (row)
        emit m_model.dataChanged(m_model.index(*row), m_model.index(*row));
}

void CConsoleIconView::StartBlink() {
    if (m_blinkEnabled && !m_blink.isActive()) {
        m_marksShown = true;
        m_blink.start();
    }
}

void CConsoleIconView::StopBlink() {
    m_blink.stop();
    if (!m_marksShown) {
        m_marksShown = true;
        m_model.SetMarksShown(true);
        m_model.Refresh(true);
    }
}

void CConsoleIconView::Blink() {
    m_marksShown = !m_marksShown;
    m_model.SetMarksShown(m_marksShown);
    m_model.Refresh(true);
}

void CConsoleIconView::ToggleBlink(bool on) {
    m_blinkEnabled = on;
    m_context.doc.Env().SetBlinkErrorIcons(on);
    if (on && m_context.doc.IsMonitoring())
        StartBlink();
    else if (!on)
        StopBlink();
}

std::vector<CTreeNode*> CConsoleIconView::SelectedNodes() const {
    std::vector<CTreeNode*> nodes;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        nodes.push_back(m_model.NodeAt(index.row()));
    return nodes;
}

void CConsoleIconView::Open(const QModelIndex& index) {
    if (!index.isValid())
        return;
    CTreeNode* node = m_model.NodeAt(index.row());
    m_context.workspace.FindInNetwork(node);
    if (node->Type() == NodeType::Device) {
        m_frame.SetFilters(-1, 0, -1, -1);
        m_frame.NavigateToNode(node);
    }
}

void CConsoleIconView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Delete:
        DeleteSelected();
        return;
    case Qt::Key_Insert:
        // A console adds nothing: servers are added in the tree.
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (selectionModel()->selectedIndexes().size() == 1)
            Open(currentIndex());
        return;
    default:
        QListView::keyPressEvent(event);
    }
}

void CConsoleIconView::DeleteSelected() {
    std::vector<std::pair<NodeType, int>> ids;
    for (const CTreeNode* node : SelectedNodes()) {
        if (const auto* service = NodeCast<CServiceNode>(node))
            ids.emplace_back(NodeType::Service, service->Id());
        else if (const auto* server = NodeCast<CDeviceNode>(node))
            ids.emplace_back(NodeType::Device, server->Id());
    }
    if (ids.empty() || !AskOkCancel(this, tr("Are you sure you want to remove selected items?")))
        return;

    const CWaitCursor wait;
    CStationDoc& doc = m_context.doc;
    for (const auto& [type, id] : ids) {
        // A service goes with its server, which may have been deleted before it.
        if (CDeviceNode* server = type == NodeType::Device ? doc.FindDevice(id) : nullptr) {
            m_context.statusLine.ShowWork(Fill(tr("Processing: /%1/%2"), server->GroupName(), server->NameOrAddress()));
            doc.DeleteNode(*server);
        } else if (CServiceNode* service = type == NodeType::Service ? doc.FindService(id) : nullptr) {
            m_context.statusLine.ShowWork(
                Fill(tr("Processing: /%1/%2"), service->Device().NameOrAddress(), service->Name()));
            doc.DeleteNode(*service);
        }
    }
    m_context.statusLine.SetStatusDone();
}

void CConsoleIconView::contextMenuEvent(QContextMenuEvent* event) {
    const QModelIndex clicked = event->reason() == QContextMenuEvent::Mouse ? indexAt(event->pos()) : currentIndex();
    if (!clicked.isValid())
        return;
    if (!selectionModel()->isSelected(clicked))
        selectionModel()->select(clicked, QItemSelectionModel::ClearAndSelect);
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // What the menu names alone is the item that was clicked.
    std::vector<CTreeNode*> selected = SelectedNodes();
    std::stable_partition(selected.begin(), selected.end(),
                          [&](const CTreeNode* node) { return node == m_model.NodeAt(clicked.row()); });
    FillMenu(*menu, selected);
    menu->popup(event->globalPos());
}

void CConsoleIconView::FillMenu(QMenu& menu, const std::vector<CTreeNode*>& selected) {
    const auto servers = std::ranges::count_if(selected, [](auto* n) { return n->Type() == NodeType::Device; });
    const bool single = selected.size() == 1;
    CTreeNode* const node = selected.front();
    const auto* onlyService = single ? NodeCast<CServiceNode>(node) : nullptr;

    m_context.serviceCommands.AddMenus(menu, ServiceIdsOf(selected), onlyService,
                                       [this](std::optional<int>, int) { m_context.statusLine.SetStatusDone(); });
    menu.addSeparator();
    // The menu may outlive the node: it is found again by its place in the view.
    const auto later = [this, weak = node->weak_from_this()](Command command, int argument = -1) {
        return [this, weak, command, argument] {
            if (const auto shown = weak.lock(); shown && shown->IsAlive())
                m_context.commands.Run(command, {shown.get(), argument});
        };
    };
    QAction* find = menu.addAction(servers ? tr("&Find Server in Network") : tr("&Find Service in Network"), this,
                                   [this, weak = node->weak_from_this()] {
                                       if (const auto shown = weak.lock(); shown && shown->IsAlive())
                                           m_context.workspace.FindInNetwork(shown.get());
                                   });
    find->setObjectName("findInNetwork");
    find->setEnabled(single);
    menu.addSeparator();
    const std::tuple<QString, const char*, Command, bool> views[] = {
        {tr("&Log"), "log", Command::ShowLog, single},
        {tr("&Graph"), "graph", Command::ShowGraph, single},
        {tr("L&ogGraph"), "logGraph", Command::ShowLogGraph, single && servers == 0},
    };
    for (const auto& [text, name, command, enabled] : views) {
        QAction* action = menu.addAction(text, this, later(command));
        action->setObjectName(name);
        action->setEnabled(enabled && m_context.commands.CanRun(command, node));
    }
    menu.addSeparator();
    menu.addAction(Picture("commands/delete"), tr("&Delete"), this, &CConsoleIconView::DeleteSelected)
        ->setObjectName("delete");
    menu.addSeparator();
    // Several servers without a service share one icon in place of their properties.
    if (const auto* server = NodeCast<CDeviceNode>(node);
        server && !single && servers == static_cast<std::ptrdiff_t>(selected.size())) {
        menu.addAction(tr("&Change Icon..."), this,
                       [this, weak = node->weak_from_this()] {
                           if (const auto shown = weak.lock(); shown && shown->IsAlive())
                               ChangeIconOfSelected(static_cast<const CDeviceNode&>(*shown));
                       })
            ->setObjectName("changeIcon");
        return;
    }
    const Command properties = onlyService ? Command::ServiceProperties : Command::ServerProperties;
    QAction* edit = menu.addAction(tr("P&roperties..."), this, later(properties, 0));
    edit->setObjectName("properties");
    edit->setEnabled(single && m_context.commands.CanRun(properties, node));
}

void CConsoleIconView::ChangeIconOfSelected(const CDeviceNode& clicked) {
    std::vector<int> ids;
    for (const CTreeNode* node : SelectedNodes()) {
        if (const auto* server = NodeCast<CDeviceNode>(node))
            ids.push_back(server->Id());
    }
    if (ids.empty() || !m_context.pickServerIcon)
        return;
    const int icon = m_context.pickServerIcon(clicked.IconType(), this);
    if (icon < 0)
        return;
    // The servers are found again: the dialog may have outlived some of them.
    for (const int id : ids) {
        if (CDeviceNode* server = m_context.doc.FindDevice(id); server && server->IconType() != icon) {
            TDeviceRow row = server->Row();
            row.iconType = icon;
            m_context.doc.UpdateDevice(*server, row);
        }
    }
}
