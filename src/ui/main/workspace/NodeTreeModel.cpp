#include "ui/main/workspace/NodeTreeModel.h"

CNodeTreeModel::CNodeTreeModel(CTreeNode* root, const QString& text) {
    m_root = (m_items[root] = std::make_unique<TItem>(TItem{.node = root, .text = text})).get();
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    m_collator.setNumericMode(true);
}

QModelIndex CNodeTreeModel::IndexOf(const CTreeNode* node) const {
    return IndexOf(Find(node));
}

CTreeNode* CNodeTreeModel::NodeAt(const QModelIndex& index) const {
    return index.isValid() ? static_cast<TItem*>(index.internalPointer())->node : nullptr;
}

CTreeNode* CNodeTreeModel::ParentOf(const CTreeNode* node) const {
    const TItem* item = Find(node);
    return item && item->parent ? item->parent->node : nullptr;
}

std::vector<CTreeNode*> CNodeTreeModel::Subtree(const CTreeNode* node) const {
    std::vector<CTreeNode*> nodes;
    std::vector<TItem*> waiting;
    if (TItem* top = Find(node))
        waiting.push_back(top);
    while (!waiting.empty()) {
        const TItem* item = waiting.back();
        waiting.pop_back();
        nodes.push_back(item->node);
        waiting.insert(waiting.end(), item->children.rbegin(), item->children.rend());
    }
    return nodes;
}

void CNodeTreeModel::Place(CTreeNode* node, const CTreeNode* parent, const QString& text) {
    TItem* above = Find(parent);
    if (!above)
        return;
    if (TItem* item = Find(node)) {
        if (item->parent != above || item->text != text)
            Move(*item, *above, text);
        const QModelIndex index = IndexOf(item);
        emit dataChanged(index, index);
        return;
    }

    const int row = SortedRow(*above, text);
    beginInsertRows(IndexOf(above), row, row);
    const auto& item = m_items[node] = std::make_unique<TItem>(TItem{.node = node, .parent = above, .text = text});
    above->children.insert(above->children.begin() + row, item.get());
    endInsertRows();
}

void CNodeTreeModel::Move(TItem& item, TItem& parent, const QString& text) {
    TItem& previous = *item.parent;
    const int from = IndexOf(&item).row();
    const int before = SortedRow(parent, text);
    item.text = text;
    // Refused when the item is in its place already.
    if (!beginMoveRows(IndexOf(&previous), from, from, IndexOf(&parent), before))
        return;
    previous.children.erase(previous.children.begin() + from);
    parent.children.insert(parent.children.begin() + before - (&parent == &previous && before > from ? 1 : 0), &item);
    item.parent = &parent;
    endMoveRows();

    if (item.overlay != Overlay::None) {
        RecomputeOverlay(previous);
        RecomputeOverlay(parent);
    }
}

void CNodeTreeModel::Remove(const CTreeNode* node) {
    const TItem* item = Find(node);
    if (!item || item == m_root)
        return;
    TItem& parent = *item->parent;
    const int row = IndexOf(item).row();
    const bool wasMarked = item->overlay != Overlay::None;

    beginRemoveRows(IndexOf(&parent), row, row);
    parent.children.erase(parent.children.begin() + row);
    for (const CTreeNode* gone : Subtree(node))
        m_items.erase(gone);
    endRemoveRows();
    if (wasMarked)
        RecomputeOverlay(parent);
}

void CNodeTreeModel::SetOverlay(const CTreeNode* node, Overlay overlay) {
    if (TItem* item = Find(node))
        ShowOverlay(*item, overlay);
}

void CNodeTreeModel::ShowOverlay(TItem& item, Overlay overlay) {
    if (&item == m_root || item.overlay == overlay)
        return;
    const bool worse = overlay > item.overlay;
    item.overlay = overlay;
    const QModelIndex index = IndexOf(&item);
    emit dataChanged(index, index, {Qt::DecorationRole});
    if (worse)
        ShowOverlay(*item.parent, std::max(item.parent->overlay, overlay));
    else
        RecomputeOverlay(*item.parent);
}

void CNodeTreeModel::RecomputeOverlay(TItem& item) {
    Overlay worst = Overlay::None;
    for (const TItem* child : item.children)
        worst = std::max(worst, child->overlay);
    ShowOverlay(item, worst);
}

QModelIndex CNodeTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (!hasIndex(row, column, parent))
        return {};
    return createIndex(row, column,
                       parent.isValid() ? static_cast<TItem*>(parent.internalPointer())->children[row] : m_root);
}

QModelIndex CNodeTreeModel::parent(const QModelIndex& child) const {
    return child.isValid() ? IndexOf(static_cast<TItem*>(child.internalPointer())->parent) : QModelIndex();
}

int CNodeTreeModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? static_cast<int>(static_cast<TItem*>(parent.internalPointer())->children.size()) : 1;
}

QVariant CNodeTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const auto& item = *static_cast<TItem*>(index.internalPointer());
    if (role == Qt::DisplayRole)
        return item.text;
    if (role != Qt::DecorationRole)
        return {};
    CImageListStore& images = CImageListStore::Instance();
    return images.WithOverlay(images.NodeIcon(item.node), item.overlay);
}

CNodeTreeModel::TItem* CNodeTreeModel::Find(const CTreeNode* node) const {
    const auto found = m_items.find(node);
    return found != m_items.end() ? found->second.get() : nullptr;
}

QModelIndex CNodeTreeModel::IndexOf(const TItem* item) const {
    if (!item)
        return {};
    if (!item->parent)
        return createIndex(0, 0, item);
    const auto& siblings = item->parent->children;
    return createIndex(static_cast<int>(std::ranges::find(siblings, item) - siblings.begin()), 0, item);
}

int CNodeTreeModel::SortedRow(const TItem& parent, const QString& text) const {
    const auto place = std::ranges::upper_bound(parent.children, text, std::cref(m_collator), &TItem::text);
    return static_cast<int>(place - parent.children.begin());
}
