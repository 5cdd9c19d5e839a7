#pragma once

#include "core/model/PluginCalls.h"
#include "ui/main/frame/MainFrame.h"

/// The station: its settings, plug-ins, model, monitoring and main window, and the order in which they start
/// and end.
class CStationApp : public QObject {
    Q_OBJECT

public:
    /// The plug-ins are those of the program folder, unless another is named.
    explicit CStationApp(CClock& clock = SystemClock(), const std::optional<std::filesystem::path>& pluginFolder = {});

    /// Asks nothing. It stops monitoring and joins its threads, then destroys the views, then what was kept.
    ~CStationApp() override;

    /// Shows the main window and begins to load the model. After a run that a plug-in ended, names it and
    /// leaves monitoring off for this start.
    void Start(TLeftOut leftOut = {});

    /// Puts on disk all that the end of the desktop session could lose. The station runs on.
    void SaveAll();

    CClock& Clock() { return m_clock; }
    CAppEnv& Env() { return m_env; }
    CStationDoc& Doc() { return m_doc; }
    CMonitoring& Monitoring() { return m_monitoring; }
    CMainFrame& Frame() { return m_frame; }
    CCommands& Commands() { return m_frame.Commands(); }

    /// Makes an object that outlives the views and the threads of monitoring, but not the document or the main
    /// window. Those made last go first.
    template <class T>
    T& Keep(auto&&... arguments) {
        const auto object = std::make_shared<T>(std::forward<decltype(arguments)>(arguments)...);
        m_kept.push_back(object);
        return *object;
    }

    /// What the About box shows. Callable from any thread.
    void SetBuildNumber(uint32_t number) { m_buildNumber = number; }

signals:
    /// Once, after the first load, and before monitoring starts by itself.
    void StartedUp();

private:
    static constexpr uint32_t kDeliveredBuild = 400;

    void CompleteStartUp();
    void TellOfPluginFault(const TLeftOut& leftOut);

    CClock& m_clock;
    CAppEnv m_env;
    CProbePluginRegistry m_plugins;
    CStationDoc m_doc;
    CMonitoring m_monitoring;
    CMainFrame m_frame;
    std::vector<std::shared_ptr<void>> m_kept;
    TLeftOut m_leftOut;
    std::atomic<uint32_t> m_buildNumber = kDeliveredBuild;
};
