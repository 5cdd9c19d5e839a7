#pragma once

#include "ui/main/results/ResultsModel.h"

#include <QTableView>
#include <QTimer>

class CCommands;
class CStationDoc;
class CWorkspaceBar;

/// One page of results. It follows the newest row, except for a while after the user has clicked one.
class COutputLogView : public QTableView {
    Q_DECLARE_TR_FUNCTIONS(COutputLogView)

public:
    COutputLogView(CResultsModel& model, CStationDoc& doc, CCommands& commands, CWorkspaceBar& workspace);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void SizeColumns();
    void Hold();
    void Release();
    void FollowNewest();
    void FindInNetwork(int serviceId, bool itsServer);
    void ShowDetail(const QModelIndex& index);

    CResultsModel& m_model;
    CStationDoc& m_doc;
    CCommands& m_commands;
    CWorkspaceBar& m_workspace;
    QTimer m_holdTimer;
    bool m_showsDetail = false;
};
