#pragma once

#include <QCoreApplication>
#include <QMenuBar>

class CMainFrame;

/// The main window's menus, with the commands that concern only the window itself and the user's profile.
class CMainMenus : public QMenuBar {
    Q_DECLARE_TR_FUNCTIONS(CMainMenus)

public:
    /// `bars` show and hide the frame's bars.
    CMainMenus(CMainFrame& frame, const QList<QAction*>& bars);

private:
    void AddViewMenu(const QList<QAction*>& bars);
    void AddToolsMenu();
    void AddWindowMenu();
    void ListUserTools(QMenu& menu);
    void ListWindows(QMenu& menu);
    void SwitchLanguage(bool korean);
    void ShowChoices();

    CMainFrame& m_frame;
};
