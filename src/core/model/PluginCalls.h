#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the station was doing as it called a plug-in.
enum class PluginCall : uint32_t {
    Polling,
    ShowingSettings,  ///< in the window of a service's settings, or in that of a new service
    ChangingSettings, ///< of services, by a command or a wizard
    ReadingSettings,  ///< to show what a service does, in a window, a page or a report
    LookingForServices,
};

/// The id of no service, for a call into a plug-in's object that is not one of a stored service.
constexpr int kNoService = 0;

/// A call into a plug-in that ended the station.
struct TPluginFault {
    std::string plugin; ///< the file name
    int serviceId = kNoService;
    PluginCall call = PluginCall::Polling;
    std::string server; ///< as they were when the call was noted
    std::string service;
};

/// What a start leaves out after runs that plug-ins ended, one after the other.
struct TLeftOut {
    std::optional<TPluginFault> fault; ///< the call that ended the last run; nothing is left out without one
    std::vector<int> serviceIds;       ///< loaded without their plug-in
    std::vector<std::string> plugins;  ///< file names of those whose services are all loaded without them
};

/// Notes which plug-in each thread calls, and for which service, in a slot of a small file that is mapped into
/// memory, so that a crash leaves the note where the next start finds it. A fault in a noted call marks its slot
/// before the process ends; a process that is killed marks nothing. Until Open nothing is noted.
class CPluginCalls {
public:
    /// Maps the file and returns the call that ended the process that used it last, if one did, with what to leave
    /// out. A service is left out after its fault; a call that was not one of a stored service leaves nothing out. The
    /// services left out before stay out while the runs go on ending so, and a plug-in that ends the station again
    /// although one of its services was left out is left out whole. For the start, before any call is noted; a file
    /// that cannot be made leaves the calls without notes.
    static TLeftOut Open(const std::filesystem::path& file);
};

/// Notes a call of this thread into a plug-in for as long as it lives. One made within another for the same plug-in
/// and service leaves the outer note as it is; one for another, as a window's event loop may make while a plug-in's
/// own window is open, stands in for the outer note until it ends. Without a plug-in's path nothing is noted.
class CPluginCallNote {
public:
    /// `service` is the type name where there is no service.
    CPluginCallNote(const std::filesystem::path& plugin, int serviceId, std::string_view server,
                    std::string_view service, PluginCall call = PluginCall::Polling);
    ~CPluginCallNote();
    CPluginCallNote(const CPluginCallNote&) = delete;
    CPluginCallNote& operator=(const CPluginCallNote&) = delete;

private:
    bool m_noted = false;  ///< the slot holds this note
    bool m_within = false; ///< and gives the outer one back at the end
};
