#pragma once

#include <QTreeWidget>

#include <vector>

/// A tree of check boxes. A check passes down to all that lies below an item, and the items above it show
/// whether all, some or none of theirs are checked.
class CCheckTree : public QTreeWidget {
public:
    explicit CCheckTree(QWidget* parent = nullptr);

    /// Appends an unchecked item; without a parent, at the top level.
    QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const QString& text, const QIcon& icon);

    /// The checked and the partly checked items, in tree order.
    std::vector<QTreeWidgetItem*> CheckedItems();
};
