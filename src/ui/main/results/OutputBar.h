#pragma once

#include "ui/main/results/OutputLogDoc.h"

#include <QDockWidget>
#include <QTabWidget>

class CCommands;
class CWorkspaceBar;

/// The dock "Monitoring results".
class COutputBar : public QDockWidget {
    Q_DECLARE_TR_FUNCTIONS(COutputBar)

public:
    COutputBar(CStationDoc& doc, CCommands& commands, CWorkspaceBar& workspace);

    CResultsModel& Model(COutputLogDoc::Page page) { return m_results.Model(page); }
    QWidget* CurrentPage() const { return m_pages.currentWidget(); }

private:
    void FollowSelection(CTreeNode* node);
    /// Names the pages of the selection after the node they follow, as it is named now.
    void ShowTitles();

    COutputLogDoc m_results;
    QTabWidget m_pages;
};
