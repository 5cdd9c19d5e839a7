#include "platform/Process.h"

#include "base/Text.h"
#include "platform/Errors.h"

#include <QStandardPaths>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <csignal>

namespace {

constexpr off_t kMaxOutput = 64 << 20;

// The standard streams are files in memory, so that neither side can block on a full pipe.
CDescriptor MemoryFile(std::string_view content = {}) {
    CDescriptor file(memfd_create("stream", MFD_CLOEXEC));
    if (!file || (!content.empty() && pwrite(file.Get(), content.data(), content.size(), 0) != std::ssize(content)))
        ThrowErrno("memfd_create");
    return file;
}

std::string ContentOf(const CDescriptor& file) {
    struct stat status {};
    fstat(file.Get(), &status);
    std::string content(std::min(status.st_size, kMaxOutput), '\0');
    content.resize(std::max<ssize_t>(pread(file.Get(), content.data(), content.size(), 0), 0));
    return content;
}

/// A null-terminated array of C strings.
class CStringArray {
public:
    explicit CStringArray(std::vector<std::string> strings) : m_strings(std::move(strings)) {
        for (std::string& text : m_strings)
            m_pointers.push_back(text.data());
        m_pointers.push_back(nullptr);
    }

    char* const* Get() const { return m_pointers.data(); }

private:
    std::vector<std::string> m_strings;
    std::vector<char*> m_pointers;
};

std::vector<std::string> ArgumentsOf(const TCommand& command) {
    std::vector<std::string> arguments = command.arguments;
    arguments.insert(arguments.begin(), command.program);
    return arguments;
}

std::vector<std::string> EnvironmentOf(const TCommand& command) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        if (!command.environment.contains(std::string(*entry, std::strcspn(*entry, "="))))
            entries.emplace_back(*entry);
    }
    for (const auto& [name, value] : command.environment)
        entries.push_back(fmt::format("{}={}", name, value));
    return entries;
}

std::string Locate(const std::filesystem::path& program) {
    if (program.has_parent_path())
        return std::filesystem::absolute(program);
    return QStandardPaths::findExecutable(ToQString(program.string())).toStdString();
}

struct TLaunch {
    std::string program;
    CStringArray arguments;
    CStringArray environment;
    const char* workingFolder;
    int streams[3];
    bool detached;
};

// Runs between fork and exec, where only async-signal-safe calls are allowed. Returns only on failure.
void BecomeProgram(const TLaunch& launch) {
    setsid();
    if (launch.detached) {
        const pid_t grandchild = _Fork();
        if (grandchild < 0)
            return;
        if (grandchild > 0)
            _exit(0);
    }
    for (int number = 1; number < NSIG; ++number)
        signal(number, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);

    for (int stream = 0; stream < 3; ++stream)
        dup2(launch.streams[stream], stream);
    close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    if (*launch.workingFolder == '\0' || chdir(launch.workingFolder) == 0)
        execve(launch.program.c_str(), launch.arguments.Get(), launch.environment.Get());
}

// `input` is the read end of a pipe, or -1 for a file that holds `command.input`.
pid_t Spawn(const TCommand& command, int input, int output, int errorOutput, bool detached) {
    const CDescriptor inputFile = input < 0 ? MemoryFile(command.input) : CDescriptor();
    const TLaunch launch{Locate(command.program),
                         CStringArray(ArgumentsOf(command)),
                         CStringArray(EnvironmentOf(command)),
                         command.workingFolder.c_str(),
                         {input < 0 ? inputFile.Get() : input, output, errorOutput},
                         detached};

    // A successful exec closes the pipe; a failed one sends its errno.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        ThrowErrno("pipe");
    const CDescriptor failures(ends[0]);
    CDescriptor childEnd(ends[1]);

    const pid_t child = _Fork();
    if (child < 0)
        ThrowErrno("fork", command.program);
    if (child == 0) {
        BecomeProgram(launch);
        const int error = errno;
        _exit(write(childEnd.Get(), &error, sizeof error) > 0 ? 127 : 126);
    }
    childEnd.Reset();

    int error = 0;
    const bool failed = TEMP_FAILURE_RETRY(read(failures.Get(), &error, sizeof error)) > 0;
    if (failed || detached)
        TEMP_FAILURE_RETRY(waitpid(child, nullptr, 0));
    if (failed)
        throw CSystemError(ErrorFromErrno(error), "exec", command.program);
    return child;
}

} // namespace

namespace {

// The two ends of the pipe of a child's standard input: ours to write, and the child's.
std::pair<CDescriptor, CDescriptor> InputPipe(const TCommand& command) {
    if (!command.inputPipe)
        return {CDescriptor(), CDescriptor()};
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        ThrowErrno("pipe");
    return {CDescriptor(ends[1]), CDescriptor(ends[0])};
}

} // namespace

CProcess::CProcess(const TCommand& command) : CProcess(command, InputPipe(command)) {}

CProcess::CProcess(const TCommand& command, std::pair<CDescriptor, CDescriptor> input)
    : m_input(std::move(input.first)),
      m_output(MemoryFile()),
      m_errorOutput(MemoryFile()),
      m_id(Spawn(command, input.second ? input.second.Get() : -1, m_output.Get(), m_errorOutput.Get(), false)),
      m_ended(static_cast<int>(syscall(SYS_pidfd_open, m_id, 0))) {}

CProcess::~CProcess() {
    if (m_exitCode)
        return;
    kill(-m_id, SIGKILL);
    TEMP_FAILURE_RETRY(waitpid(m_id, nullptr, 0));
}

void CProcess::Signal(int number) const {
    if (!m_exitCode)
        kill(m_id, number);
}

std::optional<int> CProcess::ExitCode() {
    if (int status = 0; !m_exitCode && waitpid(m_id, &status, WNOHANG) == m_id)
        m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return m_exitCode;
}

int CProcess::Wait(const CDeadline& deadline) {
    while (!ExitCode())
        deadline.Wait(m_ended.Get(), POLLIN);
    return *m_exitCode;
}

std::string CProcess::Output() const {
    return ContentOf(m_output);
}

std::string CProcess::ErrorOutput() const {
    return ContentOf(m_errorOutput);
}

TProcessResult RunProcess(const TCommand& command, const CDeadline& deadline) {
    CProcess process(command);
    const int exitCode = process.Wait(deadline);
    return {exitCode, process.Output(), process.ErrorOutput()};
}

void StartDetached(const TCommand& command) {
    Spawn(command, -1, STDOUT_FILENO, STDERR_FILENO, true);
}
