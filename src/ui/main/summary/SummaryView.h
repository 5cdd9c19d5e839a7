#pragma once

#include <QTextBrowser>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <optional>

class CCommands;
class CStationDoc;
class CTreeNode;

/// The summary pane: the information page of the item selected in a tree, written to display.html of the
/// user's web folder and shown here. Its links open the item's settings through the commands; no other link
/// is followed, and nothing is loaded from outside the folder.
class CSummaryView : public QTextBrowser {
    Q_OBJECT

public:
    CSummaryView(CStationDoc& doc, CCommands& commands);

    /// Shows the page of the node, or of the program settings for null; a node without a page shows nothing. When
    /// the page cannot be made the pane is emptied, so that no other item's page stands under this title, and
    /// the user is told why.
    void Show(CTreeNode* node, const QString& title);

    /// Shows the page again as the model stands now; a change of the model calls it once it has come to rest.
    void Refresh();

    std::filesystem::path PageFile() const;

private:
    void Follow(const QUrl& link);

    CStationDoc& m_doc;
    CCommands& m_commands;
    std::weak_ptr<CTreeNode> m_node;
    std::optional<QString> m_settingsTitle; ///< while the page of the program settings, which has no node, is shown
    QTimer m_refresh;
};
