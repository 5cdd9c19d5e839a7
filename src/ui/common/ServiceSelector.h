#pragma once

#include <QStringList>
#include <QWidget>

#include <span>
#include <utility>
#include <vector>

class CCheckTree;
class CServiceNode;
class CStationDoc;
class QTreeWidgetItem;

/// The services of the model in a tree of check boxes, arranged by server (group, server, service) or by
/// service type (type, group, address/service), for the wizards that choose services. Checks are carried
/// over when the arrangement changes. Types whose plug-in is not loaded are left out of the second one.
class CServiceSelector : public QWidget {
    Q_OBJECT

public:
    enum class Arrangement { ByServer, ByType };

    explicit CServiceSelector(const CStationDoc& doc, QWidget* parent = nullptr);

    /// Checks these services, and brings the first into view.
    void Check(std::span<const int> serviceIds);

    /// The checked services, in the order of the tree.
    std::vector<CServiceNode*> CheckedServices() const;
    std::vector<int> CheckedIds() const;

    /// For each checked service, the texts of its item's parent and grandparent: its server and group by
    /// server, its group and type by type.
    std::vector<std::pair<QString, QString>> CheckedParents() const;

    /// For each checked service, the text of its item.
    QStringList CheckedTexts() const;

private:
    void Fill(std::span<const int> checked);
    QTreeWidgetItem* GroupChild(QTreeWidgetItem* type, const QString& group);
    CServiceNode* Service(const QTreeWidgetItem* item) const;

    const CStationDoc& m_doc;
    CCheckTree* m_tree;
    int m_arrangement = 0;
};
