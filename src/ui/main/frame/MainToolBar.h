#pragma once

#include <QCoreApplication>
#include <QToolBar>

class CCommands;

/// The main window's tool bar. Its context menu chooses the buttons, and the profile remembers them.
class CMainToolBar : public QToolBar {
    Q_DECLARE_TR_FUNCTIONS(CMainToolBar)

public:
    explicit CMainToolBar(const CCommands& commands);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Refill();

    QList<QAction*> m_all;
    QStringList m_hidden;
};
