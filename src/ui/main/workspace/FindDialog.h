#pragma once

#include "ui/main/workspace/TreeImpl.h"

#include <QDialog>

#include <set>

/// What the find dialog was last left with.
struct TFindChoices {
    std::map<NodeType, bool> types = {{NodeType::ServerGroup, true},
                                      {NodeType::Device, true},
                                      {NodeType::Service, true},
                                      {NodeType::NotificationGroup, true}};
    bool downwards = true;
    bool caseSensitive = false;
};

/// Selects one match after another in a tree.
class CFindDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CFindDialog)

public:
    /// `types` are the kinds of node that can be searched for in that tree.
    CFindDialog(CTreeImpl& tree, std::set<NodeType> types, TFindChoices& remembered);

    bool HasFound() const { return m_found; }

private:
    QWidget* MakeTypeBoxes();
    QWidget* MakeDirectionButtons();
    void FindNext();

    CTreeImpl& m_tree;
    std::set<NodeType> m_types;
    TFindChoices& m_remembered;
    TFindChoices m_choices;
    std::string m_text;
    bool m_startOver = false;
    bool m_found = false;
};
