#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// A call into a plug-in that ended the station.
struct TPluginFault {
    std::string plugin; ///< the file name
    int serviceId = 0;
    std::string server; ///< as they were when the call was noted
    std::string service;
};

/// Notes which plug-in each thread calls, and for which service, in a slot of a small file that is mapped into
/// memory, so that a crash leaves the note where the next start finds it. A fault in a noted call marks its slot
/// before the process ends; a process that is killed marks nothing. Until Open nothing is noted.
class CPluginCalls {
public:
    /// Maps the file and returns the call that ended the process that used it last, if one did. For the start,
    /// before any call is noted; a file that cannot be made leaves the calls without notes.
    static std::optional<TPluginFault> Open(const std::filesystem::path& file);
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
