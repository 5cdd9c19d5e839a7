#pragma once

#include "platform/Folders.h"
#include "platform/Process.h"

#include <memory>

/// A real server that a test runs in the foreground, inside the sandbox, from a folder of its own.
class CServer {
public:
    enum class Protocol { Tcp, Udp };

    ~CServer();

    const std::filesystem::path& Folder() const { return m_folder.Path(); }

    /// Writes a file into the folder and returns its path. "@DIR@" in the text stands for the folder.
    std::string WriteFile(const std::filesystem::path& name, std::string_view text) const;

    /// Returns when something listens at the port. Throws, with what the server printed, when nothing does.
    void Start(const TCommand& command, int port, Protocol protocol = Protocol::Tcp);
    void Stop();

    /// What it has printed so far.
    std::string Output() const;

private:
    CTemporaryFolder m_folder;
    std::unique_ptr<CProcess> m_process;
};
