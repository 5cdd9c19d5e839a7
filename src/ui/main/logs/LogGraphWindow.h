#pragma once

#include "ui/main/logs/LogGraphView.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QToolBar>

/// A log graph's window: the graph of one service, a date to go to, Refresh, and whether the value axis
/// follows the data.
class CLogGraphWindow : public QWidget {
    Q_OBJECT

public:
    /// `editNode` opens the properties of the service.
    CLogGraphWindow(TLogSource source, std::function<void(CServiceNode&)> editNode, QWidget* parent = nullptr);

    CLogGraphDoc& Doc() { return m_doc; }
    CLogGraphView& View() { return m_view; }

    void SetNode(CServiceNode& service);
    CServiceNode* Node() const { return m_doc.Node(); }

private:
    void OnDateChosen(QDate date);
    void OnScaleChanged(int64_t bound, bool flexible);
    void ShowTroubles();

    CLogGraphDoc m_doc;
    QToolBar m_toolBar;
    QDateEdit m_date;
    QCheckBox m_flexible;
    QLabel m_unread; ///< names the files that could not be read
    CLogGraphView m_view;
    QDate m_shownDate;
    int64_t m_scaleMax = CLogGraphDoc::kDefaultBound;
};
