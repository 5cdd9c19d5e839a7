#include "ui/common/CheckTree.h"

CCheckTree::CCheckTree(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setUniformRowHeights(true);
}

QTreeWidgetItem* CCheckTree::AddItem(QTreeWidgetItem* parent, const QString& text, const QIcon& icon) {
    auto* item = new QTreeWidgetItem({text});
    item->setIcon(0, icon);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    item->setCheckState(0, Qt::Unchecked);
    (parent ? parent : invisibleRootItem())->addChild(item);
    return item;
}

std::vector<QTreeWidgetItem*> CCheckTree::CheckedItems() {
    std::vector<QTreeWidgetItem*> checked;
    for (QTreeWidgetItemIterator item(this); *item; ++item) {
        if ((*item)->checkState(0) != Qt::Unchecked)
            checked.push_back(*item);
    }
    return checked;
}
