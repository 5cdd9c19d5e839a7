#pragma once

#include "platform/Deadline.h"
#include "platform/Descriptor.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// A program to start. No shell is involved: each argument arrives as it stands here.
struct TCommand {
    /// A name without "/" is looked up in PATH.
    std::filesystem::path program;
    std::vector<std::string> arguments;
    std::filesystem::path workingFolder;

    /// Set on top of our own environment.
    std::map<std::string, std::string> environment;

    /// Its standard input.
    std::string input;
    /// Instead of `input`, a pipe that CProcess::TakeInput gives to write into while it runs.
    bool inputPipe = false;
};

/// A running child. One that outlives this object is killed with its process group.
class CProcess {
public:
    /// Throws a CSystemError when the program cannot be started.
    explicit CProcess(const TCommand& command);
    ~CProcess();
    CProcess(const CProcess&) = delete;
    CProcess& operator=(const CProcess&) = delete;

    pid_t Id() const { return m_id; }
    void Signal(int number) const;

    /// Nothing while it runs; 128 + n when signal n ended it.
    std::optional<int> ExitCode();

    /// The exit code. Throws when the deadline passes first.
    int Wait(const CDeadline& deadline);

    /// What it has written so far, up to 64 MiB each.
    std::string Output() const;
    std::string ErrorOutput() const;

    /// The end of the pipe of its standard input (TCommand::inputPipe); closing it ends that input. Empty
    /// after the first call.
    CDescriptor TakeInput() { return std::move(m_input); }

private:
    CProcess(const TCommand& command, std::pair<CDescriptor, CDescriptor> input);

    CDescriptor m_input;
    CDescriptor m_output;
    CDescriptor m_errorOutput;
    pid_t m_id;
    CDescriptor m_ended;
    std::optional<int> m_exitCode;
};

struct TProcessResult {
    int exitCode;
    std::string output;
    std::string errorOutput;
};

/// Runs a program to its end. Throws a CSystemError when it cannot be started or the deadline passes.
TProcessResult RunProcess(const TCommand& command, const CDeadline& deadline);

/// Starts a program that nobody waits for and that may outlive this one. Throws a CSystemError when it
/// cannot be started.
void StartDetached(const TCommand& command);
