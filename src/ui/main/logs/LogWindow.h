#pragma once

#include "ui/main/consoles/ConsoleFrame.h"
#include "ui/main/logs/LogListModel.h"
#include "ui/main/logs/LogSeriesStore.h"

#include <QDateEdit>
#include <QTableView>
#include <QTimer>
#include <QToolBar>

/// One day's polling log of a server (all its services) or of one service, a row for each record. The day is
/// chosen on the tool bar; Up, Back and Forward move through the tree and the steps taken.
class CLogWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr size_t kHistoryLength = 20;
    static constexpr std::chrono::milliseconds kLoadDelay{100};

    CLogWindow(const TConsoleContext& context, TLogSource source, QWidget* parent = nullptr);
    ~CLogWindow() override;

    /// Shows a server or a service; any other node leaves the window as it is.
    void ShowNode(CTreeNode* node);

    /// Reads the day again.
    void Reload();

    /// Loads at once what a show or reload has asked for.
    void LoadNow();

    CTreeNode* Node() const;
    QDate Day() const { return m_day; }
    void SetDay(QDate day);
    const CLogListModel& Rows() const { return m_model; }
    QTableView& List() { return m_list; }

    /// As a click on the column's heading.
    void SortBy(int column);

    void Up();
    void Back();
    void Forward();
    bool CanUp() const { return NodeCast<CServiceNode>(Node()) != nullptr; }

    /// Shows the row in the detail dialog, which steps through the list.
    void ShowDetail(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Show(CTreeNode& node, bool record);
    void Step(bool forward);
    void ReadService(CServiceNode& service, CPollingLog& log, std::vector<TLogRow>& rows);
    void UpdateButtons();
    void SelectInTree(const CTreeNode& node);

    TConsoleContext m_context;
    TLogSource m_source;
    QToolBar m_toolBar;
    QDateEdit m_date;
    QAction* m_up;
    QAction* m_back;
    QAction* m_forward;
    QTableView m_list;
    CLogListModel m_model;
    QTimer m_load;
    bool m_waiting = false;
    std::weak_ptr<CTreeNode> m_node;
    QDate m_day;
    CNavHistory m_history{kHistoryLength};
};
