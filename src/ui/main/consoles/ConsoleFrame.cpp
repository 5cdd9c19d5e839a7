#include "ui/main/consoles/ConsoleFrame.h"

#include "base/Text.h"
#include "core/model/Captions.h"
#include "ui/main/workspace/WorkspaceBar.h"
#include "widgets/Pictures.h"

#include <QAction>
#include <QBoxLayout>
#include <QTimer>

namespace {

/// Refills itself each time it drops down.
class CServerCombo : public QComboBox {
public:
    explicit CServerCombo(std::function<void()> refill) : m_refill(std::move(refill)) {}

    void showPopup() override {
        m_refill();
        QComboBox::showPopup();
    }

private:
    std::function<void()> m_refill;
};

QComboBox* MakeCombo(QComboBox* combo, const char* name, int letters, const QString& tip) {
    combo->setObjectName(name);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(letters);
    combo->setMaxVisibleItems(12);
    combo->setToolTip(tip);
    return combo;
}

} // namespace

CConsoleFrame::CConsoleFrame(const TConsoleContext& context,
                             const std::function<CConsoleView*(CConsoleFrame&)>& makeView)
    : m_context(context) {
    m_serverCombo = MakeCombo(new CServerCombo([this] { FillServerCombo(); }), "serverFilter", 18,
                              tr("Select all or a servergroup or a server to display."));
    m_serviceCombo = MakeCombo(new QComboBox, "serviceFilter", 12, tr("Select the service type to display."));
    m_statusCombo = MakeCombo(new QComboBox, "statusFilter", 12, tr("Select status type to display."));
    m_sortCombo = MakeCombo(new QComboBox, "sortFilter", 14, tr("Select sorting type."));
    m_toolBar.setObjectName("consoleBar");
    m_toolBar.setIconSize({16, 16});
    for (QComboBox* combo : {m_serverCombo, m_serviceCombo, m_statusCombo, m_sortCombo})
        m_toolBar.addWidget(combo);
    m_toolBar.addSeparator();
    m_up = m_toolBar.addAction(Picture("commands/up"), tr("Up"), this, &CConsoleFrame::Up);
    m_back = m_toolBar.addAction(Picture("commands/back"), tr("Back"), this, &CConsoleFrame::Back);
    m_forward = m_toolBar.addAction(Picture("commands/forward"), tr("Forward"), this, &CConsoleFrame::Forward);
    m_up->setObjectName("up");
    m_back->setObjectName("back");
    m_forward->setObjectName("forward");
    m_back->setShortcut(QKeySequence::Back);
    m_forward->setShortcut(QKeySequence::Forward);
    for (QAction* action : {m_back, m_forward})
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    m_view = makeView(*this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(&m_toolBar);
    layout->addWidget(&m_view->Widget(), 1);
    FillCombos();

    connect(&context.doc, &CStationDoc::NodeRemoving, this, &CConsoleFrame::OnNodeRemoving);
    connect(m_serverCombo, &QComboBox::activated, this, &CConsoleFrame::ChooseServer);
    connect(m_serviceCombo, &QComboBox::activated, this, &CConsoleFrame::ChooseService);
    connect(m_statusCombo, &QComboBox::activated, this, &CConsoleFrame::ChooseStatus);
    connect(m_sortCombo, &QComboBox::activated, this, &CConsoleFrame::ChooseSort);
    UpdateButtons();
}

void CConsoleFrame::OnNodeRemoving(const CTreeNode* node) {
    if (node != FilterNode())
        return;
    // A server gives way to its group, unless that goes too; a group to all.
    const auto* server = NodeCast<CDeviceNode>(node);
    const std::weak_ptr<CTreeNode> group = server ? server->Group().weak_from_this() : std::weak_ptr<CTreeNode>();
    QTimer::singleShot(0, this, [this, group] {
        const auto shown = group.lock();
        NavigateToNode(shown && shown->IsAlive() ? shown.get() : nullptr);
    });
}

void CConsoleFrame::FillCombos() {
    const QSignalBlocker blockers[] = {QSignalBlocker(m_serviceCombo), QSignalBlocker(m_statusCombo),
                                       QSignalBlocker(m_sortCombo)};
    m_serviceCombo->addItems(m_view->FixedServiceEntries());
    for (const auto& plugin : m_context.doc.Plugins().Plugins())
        m_serviceCombo->addItem(ToQString(plugin->TypeName()));
    m_statusCombo->addItems({tr("All"), tr("Monitor on"), tr("Monitor off"), tr("Normal"), tr("Error")});
    m_sortCombo->addItems({tr("Sort by server"), tr("Sort by name"), tr("Sort by service")});
    FillServerCombo();
    SelectCurrentInCombos();
}

bool CConsoleFrame::FillServerCombo() {
    const QSignalBlocker blocker(m_serverCombo);
    m_serverCombo->clear();
    m_serverEntries.assign(1, {});
    m_serverCombo->addItem(tr("All"));
    const TTitleOptions styles = *m_context.doc.Env().Options();
    for (CTreeNode* node : m_context.workspace.ServerTree().Model().Subtree(nullptr)) {
        if (!node)
            continue;
        if (node->Type() == NodeType::ServerGroup) {
            m_serverCombo->addItem(ToQString(node->Name()));
        } else if (const auto* server = NodeCast<CDeviceNode>(node)) {
            m_serverCombo->addItem("  " + ToQString(FormatDeviceCaption(styles, *server)));
        } else {
            continue;
        }
        m_serverEntries.push_back(node->weak_from_this());
    }
    SelectCurrentInCombos();
    return !m_filterNode.lock() || m_serverCombo->currentIndex() > 0;
}

CTreeNode* CConsoleFrame::FilterNode() const {
    const auto node = m_filterNode.lock();
    return node && node->IsAlive() ? node.get() : nullptr;
}

TConsoleFilter CConsoleFrame::Filter() const {
    TConsoleFilter filter{.scope = FilterNode(), .status = Status()};
    const auto fixed = static_cast<int>(m_view->FixedServiceEntries().size());
    // With three fixed entries the second shows the servers alone and the third the services alone.
    filter.servers = fixed == 3 ? ServiceFilter() != 2 && ServiceFilter() < fixed : false;
    filter.services = fixed != 3 || ServiceFilter() != 1;
    if (ServiceFilter() >= fixed)
        filter.typeName = m_serviceCombo->itemText(ServiceFilter()).toStdString();
    return filter;
}

void CConsoleFrame::UpdateTitle() {
    QString scope = tr("All");
    if (const CTreeNode* node = FilterNode()) {
        const auto* server = NodeCast<CDeviceNode>(node);
        scope = ToQString(server ? FormatDeviceCaption(*m_context.doc.Env().Options(), *server) : node->Name());
    }
    QString title = m_view->ViewName() + " - " + scope;
    if (ServiceFilter() > 0)
        title += ':' + m_serviceCombo->itemText(ServiceFilter());
    setWindowTitle(title);
}

void CConsoleFrame::SelectCurrentInCombos() {
    const CTreeNode* node = FilterNode();
    const auto found =
        std::ranges::find_if(m_serverEntries, [&](const auto& entry) { return entry.lock().get() == node; });
    // A node that is no longer listed leaves the previous choice.
    if (found != m_serverEntries.end())
        m_serverCombo->setCurrentIndex(static_cast<int>(found - m_serverEntries.begin()));
    for (const Value value : {kService, kStatus, kSort})
        ComboOf(value).setCurrentIndex(m_values[value]);
}

QComboBox& CConsoleFrame::ComboOf(Value value) const {
    QComboBox* const combos[] = {m_serviceCombo, m_statusCombo, m_sortCombo};
    return *combos[value];
}

void CConsoleFrame::SetFilters(int server, int service, int status, int sort) {
    if (server >= 0 && server < static_cast<int>(m_serverEntries.size()))
        if (const auto node = m_serverEntries[static_cast<size_t>(server)].lock())
            m_filterNode = node;
    const int indexes[] = {service, status, sort};
    for (const Value value : {kService, kStatus, kSort}) {
        if (indexes[value] >= 0 && indexes[value] < ComboOf(value).count())
            m_values[value] = indexes[value];
    }
    SelectCurrentInCombos();
}

void CConsoleFrame::ChooseServer(int index) {
    if (index < 0 || index >= static_cast<int>(m_serverEntries.size()))
        return;
    const auto node = m_serverEntries[static_cast<size_t>(index)].lock();
    if (node.get() == FilterNode() || (node && !node->IsAlive()))
        return;
    m_history.SetMark(m_view->State());
    m_filterNode = node;
    Push();
    RebuildView(0);
}

void CConsoleFrame::ChangeFilter(Value value, int index) {
    if (index < 0 || index >= ComboOf(value).count() || index == m_values[value])
        return;
    m_history.SetMark(m_view->State());
    m_values[value] = index;
    Push();
    RebuildView(0);
}

void CConsoleFrame::Push() {
    m_history.Add(FilterNode(), std::nullopt, m_values[kService], m_values[kStatus], m_values[kSort]);
}

void CConsoleFrame::NavigateToNode(const CTreeNode* node) {
    const CTreeNode* target = nullptr;
    if (const auto* service = NodeCast<CServiceNode>(node))
        target = &service->Device();
    else if (node && (node->Type() == NodeType::ServerGroup || node->Type() == NodeType::Device))
        target = node;
    if (target && target == FilterNode())
        return;

    m_history.SetMark(m_view->State());
    m_filterNode = target ? const_cast<CTreeNode*>(target)->weak_from_this() : std::weak_ptr<CTreeNode>();
    FillServerCombo();
    Push();
    SelectCurrentInCombos();
    RebuildView(0);
}

void CConsoleFrame::Up() {
    // By the node itself: a group whose name begins another's is never mistaken for it.
    const CTreeNode* node = FilterNode();
    if (!node)
        return;
    const auto* server = NodeCast<CDeviceNode>(node);
    m_history.SetMark(m_view->State());
    m_filterNode = server ? server->Group().weak_from_this() : std::weak_ptr<CTreeNode>();
    Push();
    FillServerCombo();
    RebuildView(0);
}

void CConsoleFrame::Back() {
    m_history.SetMark(m_view->State());
    const CTreeNode* current = FilterNode();
    const int service = ServiceFilter();
    for (const TNavEntry* entry = m_history.Back(); entry; entry = m_history.Back()) {
        const CTreeNode* node = entry->Node();
        // A step that changed only the status or the order is passed over, as is one whose node is gone.
        if (!entry->IsDead() && (node != current || entry->values[kService] != service)) {
            Show(*entry);
            return;
        }
        m_history.RemoveCurrent();
    }
    UpdateButtons();
}

void CConsoleFrame::Forward() {
    m_history.SetMark(m_view->State());
    int steps = 0;
    for (const TNavEntry* entry = m_history.Forward(); entry; entry = m_history.Forward()) {
        ++steps;
        if (!entry->IsDead()) {
            Show(*entry);
            return;
        }
    }
    while (steps-- > 0)
        m_history.Back();
    UpdateButtons();
}

void CConsoleFrame::Show(const TNavEntry& entry) {
    m_filterNode = entry.node;
    std::ranges::copy(entry.values, m_values);
    FillServerCombo();
    RebuildView(entry.mark);
}

void CConsoleFrame::RebuildView(int state) {
    UpdateTitle();
    m_view->Rebuild(state);
    m_view->Widget().setFocus();
    UpdateButtons();
}

void CConsoleFrame::UpdateButtons() {
    m_up->setEnabled(CanUp());
    m_back->setEnabled(CanBack());
    m_forward->setEnabled(CanForward());
}
