#pragma once

#include "core/engine/Monitoring.h"
#include "ui/main/commands/ServiceCommands.h"
#include "ui/main/frame/MainToolBar.h"
#include "ui/main/frame/MyTrayIcon.h"
#include "ui/main/frame/WindowArea.h"
#include "ui/main/results/OutputBar.h"
#include "ui/main/status/ConsoleStatusData.h"
#include "ui/main/status/StatusLine.h"
#include "ui/main/workspace/WorkspaceBar.h"

#include <QMainWindow>

#include <array>

/// The station's main window. It holds the bars, the child windows and the tray icon, starts and stops
/// monitoring, and asks before it closes. It is made before the document is loaded.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    CMainFrame(CStationDoc& doc, CMonitoring& monitoring, const CClock& clock);
    ~CMainFrame() override;

    CStationDoc& Doc() { return m_doc; }
    CCommands& Commands() { return m_commands; }
    CServiceCommands& ServiceCommands() { return m_serviceCommands; }
    const CConsoleStatusData& Status() const { return m_status; }
    CStatusLine& StatusLine() { return m_statusLine; }
    CWindowArea& Windows() { return m_windows; }
    CWorkspaceBar& Workspace() { return m_workspace; }
    COutputBar& Results() { return m_results; }
    CMyTrayIcon& Tray() { return m_tray; }

    /// Shows the window as it was last left.
    void RestoreWindowPos();

    /// Remembers the window, its bars and the selection.
    void SaveWindowPos();

    /// Starts one of the programs in the program folder. One that is missing is passed over in silence.
    void Launch(const char* program) const;

    /// Brings the day files over from the previous log folder.
    void OnLogFolderChanged(const std::filesystem::path& previous);

signals:
    /// The user has closed it, and monitoring has stopped.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    /// The size that the user gave a dock across the edge it stands on; a window too small for it squeezes it
    /// only while it is small.
    struct TDockSize {
        QDockWidget* dock;
        const char* key;
        int chosen;
    };

    void Arrange();
    void HandleCommands();
    void UpdateCommands();
    void ShowLoading(const TViewHint& hint);
    void OnLoaded();
    void StartMonitoring();
    void StopMonitoring();
    void Restore();
    void FocusNextPane(int step);
    /// Gives the docks back the sizes that the user chose, as far as the window has room for them.
    void GiveDocksTheirSizes();
    Qt::Orientation AcrossEdge(QDockWidget& dock) const;
    void RememberSize(TDockSize& size) const;

    CStationDoc& m_doc;
    CMonitoring& m_monitoring;
    const CClock& m_clock;
    bool m_loaded = false;
    std::array<TDockSize, 2> m_dockSizes;
    bool m_sizingDocks = false; ///< while a press on the edge of a dock lasts

    CConsoleStatusData m_status;
    CCommands m_commands;
    CStatusLine m_statusLine;
    CServiceCommands m_serviceCommands;
    CWorkspaceBar m_workspace;
    COutputBar m_results;
    CWindowArea m_windows;
    CMainToolBar m_toolBar;
    CMyTrayIcon m_tray;
};
