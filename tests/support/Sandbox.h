#pragma once

#include "platform/Folders.h"
#include "platform/Process.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// Puts a test or benchmark program into a world of its own: a network that has only the loopback device, a
/// private mount table and a temporary home. Inside it the program is the user "nobody", whoever started it,
/// with the right to configure that network, bind low ports, open raw sockets and mount; so are its children.
class CSandbox {
public:
    /// Starts the program anew inside the namespaces; only that second start returns.
    explicit CSandbox(char** argv);

private:
    std::optional<CTemporaryFolder> m_folder;
};

std::filesystem::path HomeFolder();

/// Empties the home, the profile and the key file with it.
void ResetHome();

void SetTimeZone(const char* name);

/// Starts the station as a program of its own. A sanitized build's leak check at the end of such a process can crash
/// on the thread-local storage of a library that was unloaded, so it is left out; the leaks of the station's objects
/// are looked for by the tests that run them in-process.
CProcess StartStation(TCommand command);

/// Installs the built program under the prefix, as `cmake --install` does. Throws, with what it printed, when it fails.
void InstallProgram(const std::filesystem::path& prefix);

/// Runs a program and returns its output. Throws, with what it printed, unless it ends with 0.
std::string RunTool(const std::string& program, const std::vector<std::string>& arguments,
                    const std::filesystem::path& workingFolder = {});

/// A folder on a file system of its own that can be filled up.
class CSmallDisk {
public:
    explicit CSmallDisk(int kilobytes = 1024);
    ~CSmallDisk();

    const std::filesystem::path& Path() const { return m_folder.Path(); }
    void Fill();
    void Free();

private:
    CTemporaryFolder m_folder;
};
