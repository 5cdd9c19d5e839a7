#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A call into a plug-in that ended the station.
struct TPluginFault {
    std::string plugin; ///< the file name
    int serviceId = 0;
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
    /// out. A service is left out after its fault. The services left out before stay out while the runs go on ending
    /// so, and a plug-in that ends the station again although one of its services was left out is left out whole.
    /// For the start, before any call is noted; a file that cannot be made leaves the calls without notes.
    static TLeftOut Open(const std::filesystem::path& file);
};

/// Notes a call of this thread into a plug-in for as long as it lives. One made within another leaves the outer
/// note as it is.
class CPluginCallNote {
public:
    CPluginCallNote(const std::filesystem::path& plugin, int serviceId, std::string_view server,
                    std::string_view service);
    ~CPluginCallNote();
    CPluginCallNote(const CPluginCallNote&) = delete;
    CPluginCallNote& operator=(const CPluginCallNote&) = delete;

private:
    bool m_outermost;
};
