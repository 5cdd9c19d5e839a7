#include "ui/main/workspace/TreeImpl.h"

#include "base/Text.h"
#include "core/model/Captions.h"
#include "ui/common/WaitCursor.h"
#include "ui/main/commands/ServiceCommands.h"
#include "ui/main/status/StatusLine.h"
#include "widgets/Messages.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

namespace {

constexpr QSize kIconSize(20, 20);

bool MovesSelection(int key) {
    return key >= Qt::Key_Home && key <= Qt::Key_PageDown;
}

} // namespace

CTreeImpl::CTreeImpl(const TTreeContext& context, std::shared_ptr<CTreeNode> root)
    : m_context(context), m_root(std::move(root)), m_model(m_root.get(), "Quorvane") {
    setModel(&m_model);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setRootIsDecorated(false);
    setFrameShape(NoFrame);
    setIconSize(kIconSize);
    setTextElideMode(Qt::ElideMiddle);
    context.statusLine.Watch(viewport());

    expand(m_model.RootIndex());
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& index) {
        if (index == m_model.RootIndex())
            expand(index);
    });

    m_settling.setSingleShot(true);
    connect(&m_settling, &QTimer::timeout, this, &CTreeImpl::SelectionSettled);

    CHelpLauncher::Attach(this, [this] {
        const auto* service = NodeCast<CServiceNode>(SelectedNode());
        if (!service)
            return TopicOf(SelectedNode());
        // The plug-in's spelling of the type is that of its page.
        const CProbePlugin* plugin = service->GetPlugin();
        return plugin ? THelpTopic{"svc_" + ToQString(plugin->TypeName()) + ".htm"} : THelpTopic{"svc_common.htm"};
    });
}

CTreeNode* CTreeImpl::SelectedNode() const {
    return m_model.NodeAt(selectionModel()->selectedIndexes().value(0));
}

QModelIndex CTreeImpl::SelectedOrRoot() const {
    return selectionModel()->selectedIndexes().value(0, m_model.RootIndex());
}

void CTreeImpl::ApplyItemFlags(const CTreeNode* node, int actions) {
    if ((actions & kFocusTree) != 0)
        setFocus();
    if (actions == 0 || !m_model.Contains(node))
        return;

    const QModelIndex index = m_model.IndexOf(node);
    if ((actions & kExpandItem) != 0)
        expand(index);
    if ((actions & kCollapseItem) != 0)
        collapse(index);
    if ((actions & kSelectItem) != 0)
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    if ((actions & (kSelectItem | kEnsureVisible)) != 0)
        scrollTo(index);
    if ((actions & kReportSelection) != 0)
        ReportSelection();
}

void CTreeImpl::SelectQuietly(const CTreeNode* node) {
    ApplyItemFlags(node, kSelectItem);
    m_settling.stop();
}

CTreeNode* CTreeImpl::FindText(const CTreeNode* start, const TTreeSearch& search) const {
    std::vector<CTreeNode*> nodes = m_model.Subtree(m_root.get());
    if (!search.downwards)
        std::ranges::reverse(nodes);
    const auto from = start ? std::ranges::find(nodes, start) : nodes.end();
    const auto found = std::find_if(from != nodes.end() ? from + 1 : nodes.begin(), nodes.end(), [&](CTreeNode* node) {
        return node && search.types.contains(node->Type()) &&
               m_model.IndexOf(node).data().toString().contains(
                   search.text, search.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    });
    return found != nodes.end() ? *found : nullptr;
}

void CTreeImpl::ExpandSelected() {
    expandRecursively(SelectedOrRoot());
}

void CTreeImpl::CollapseSelected() {
    const QModelIndex parent = SelectedOrRoot();
    // One layout for all, in place of one for each child.
    scheduleDelayedItemsLayout();
    for (int row = 0; row < m_model.rowCount(parent); ++row)
        collapse(m_model.index(row, 0, parent));
}

void CTreeImpl::DeleteSelected() {
    CTreeNode* node = SelectedNode();
    const QString question = node ? DeleteQuestion(*node) : QString();
    if (question.isEmpty() || !AskYesNo(this, question))
        return;
    const CWaitCursor wait;
    m_context.doc.DeleteNode(*node);
}

void CTreeImpl::AddServiceMenus(QMenu& menu, const CTreeNode* node) {
    std::vector<int> ids;
    for (const CTreeNode* below : m_model.Subtree(node)) {
        if (const auto* service = NodeCast<CServiceNode>(below))
            ids.push_back(service->Id());
    }
    const auto changed = [this](std::optional<int> notificationId, int count) {
        if (notificationId && count > 1)
            ApplyItemFlags(m_context.doc.FindNotificationGroup(*notificationId), kExpandItem | kSelectItem);
        else
            ApplyItemFlags(SelectedNode(), kEnsureVisible);
        ReportSelection();
    };
    menu.addSeparator();
    m_context.services.AddMenus(menu, ids, NodeCast<CServiceNode>(node), changed);
}

QString CTreeImpl::Caption(const CDeviceNode& server) const {
    return ToQString(FormatDeviceCaption(*m_context.doc.Env().Options(), server));
}

QString CTreeImpl::Caption(const CServiceNode& service) const {
    return ToQString(FormatServiceCaption(*m_context.doc.Env().Options(), service));
}

void CTreeImpl::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QTreeView::selectionChanged(selected, deselected);
    emit SelectionMoved();
    if (!selected.isEmpty())
        ReportSelection();
}

void CTreeImpl::ReportSelection() {
    if (m_movingByKey)
        m_reportPending = true;
    else if (!m_context.doc.IsLoading())
        m_settling.start();
}

void CTreeImpl::EndKeyMove() {
    m_movingByKey = false;
    if (std::exchange(m_reportPending, false))
        ReportSelection();
}

void CTreeImpl::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return setExpanded(SelectedOrRoot(), !isExpanded(SelectedOrRoot()));
    case Qt::Key_Insert:
        if (const auto command = NewCommand(SelectedNode()))
            m_context.commands.Run(*command, {SelectedNode()});
        return;
    case Qt::Key_Delete:
        return m_context.commands.Run(Command::Delete, {SelectedNode()});
    default:
        m_movingByKey |= MovesSelection(event->key());
        QTreeView::keyPressEvent(event);
    }
}

void CTreeImpl::keyReleaseEvent(QKeyEvent* event) {
    if (MovesSelection(event->key()) && !event->isAutoRepeat())
        EndKeyMove();
    QTreeView::keyReleaseEvent(event);
}

void CTreeImpl::focusOutEvent(QFocusEvent* event) {
    EndKeyMove();
    QTreeView::focusOutEvent(event);
}

void CTreeImpl::contextMenuEvent(QContextMenuEvent* event) {
    if (m_context.doc.IsLoading())
        return;
    if (event->reason() == QContextMenuEvent::Mouse)
        selectionModel()->setCurrentIndex(indexAt(event->pos()), QItemSelectionModel::ClearAndSelect);

    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    FillMenu(*menu, m_model.NodeAt(SelectedOrRoot()));
    menu->popup(event->globalPos());
}
