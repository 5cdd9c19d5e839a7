#include "script/objects/Shell.h"

#include "platform/Errors.h"
#include "platform/Process.h"
#include "script/objects/TextStream.h"

#include <csignal>
#include <optional>

extern char** environ;

namespace {

using Environment = std::map<std::string, std::optional<std::string>>;

enum Member : TDispId { kRun = 1, kExec, kEnvironment, kExpandEnvironmentStrings, kCurrentDirectory };

constexpr TMemberName kMembers[] = {
    {u"Run", kRun},
    {u"Exec", kExec},
    {u"Environment", kEnvironment},
    {u"ExpandEnvironmentStrings", kExpandEnvironmentStrings},
    {u"CurrentDirectory", kCurrentDirectory},
};

enum ExecMember : TDispId { kStatus = 1, kExitCode, kProcessId, kStdOut, kStdErr, kTerminate, kStdIn };

constexpr TMemberName kExecMembers[] = {
    {u"Status", kStatus}, {u"ExitCode", kExitCode},   {u"ProcessID", kProcessId}, {u"StdOut", kStdOut},
    {u"StdErr", kStdErr}, {u"Terminate", kTerminate}, {u"StdIn", kStdIn},
};

enum EnvironmentMember : TDispId { kItem = 0, kCount = 1, kRemove };

constexpr TMemberName kEnvironmentMembers[] = {
    {u"Item", kItem}, {u"Count", kCount}, {u"Remove", kRemove}, {u"_NewEnum", kDispIdNewEnum}};

/// How long Run waits for a program; monitoring that stops ends the wait sooner.
constexpr std::chrono::hours kLongestWait(24);

std::optional<std::string> Variable(const Environment& overlay, const std::string& name) {
    if (const auto set = overlay.find(name); set != overlay.end())
        return set->second;
    if (const char* value = getenv(name.c_str()))
        return std::string(value);
    return std::nullopt;
}

std::map<std::string, std::string> AllVariables(const Environment& overlay) {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text = *entry;
        const size_t equals = text.find('=');
        if (equals != std::string_view::npos)
            variables.emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    for (const auto& [name, value] : overlay) {
        if (value)
            variables[name] = *value;
        else
            variables.erase(name);
    }
    return variables;
}

std::string Expand(std::string_view text, const Environment& overlay) {
    std::string expanded;
    while (!text.empty()) {
        const size_t open = text.find('%');
        const size_t close = open == std::string_view::npos ? open : text.find('%', open + 1);
        if (close == std::string_view::npos)
            break;
        expanded.append(text.substr(0, open));
        const std::string name(text.substr(open + 1, close - open - 1));
        if (const auto value = name.empty() ? std::nullopt : Variable(overlay, name)) {
            expanded += *value;
            text.remove_prefix(close + 1);
        } else {
            // An unknown name stays, and its closing "%" may open the next one.
            expanded.append(text.substr(open, close - open));
            text.remove_prefix(close);
        }
    }
    return expanded.append(text);
}

TCommand CommandOf(const CVariant& line, const std::filesystem::path& folder, const Environment& overlay) {
    std::vector<std::string> words = SplitCommandLine(Expand(line.ToUtf8(), overlay));
    if (words.empty())
        RaiseScriptError(vb::kInvalidCall);
    TCommand command;
    command.program = words.front();
    command.arguments.assign(words.begin() + 1, words.end());
    command.workingFolder = folder;
    for (const auto& [name, value] : overlay)
        command.environment[name] = value.value_or("");
    return command;
}

template <typename TCall>
auto Starting(TCall&& call) {
    try {
        return call();
    } catch (const CSystemError& error) {
        if (error.Code() == kErrorFileNotFound || error.Code() == kErrorPathNotFound)
            RaiseScriptError(vb::kFileNotFound, Utf16(error.what()));
        RaiseSystemError(error.Code(), error.what());
    }
}

TCommand WithInputPipe(TCommand command) {
    command.inputPipe = true;
    return command;
}

/// A program that Exec started. Its standard input is a pipe that StdIn writes into, until StdIn is closed;
/// its output is read once it has ended.
class CExec final : public CScriptObject {
public:
    explicit CExec(const TCommand& command)
        : CScriptObject(u"WshScriptExec", kExecMembers),
          m_process(Starting([&] { return std::make_shared<CProcess>(WithInputPipe(command)); })),
          m_input(std::make_shared<CTextStream>(m_process->TakeInput())) {}

private:
    CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> /*args*/) override {
        NoPut(kind);
        switch (id) {
        case kStatus:
            return static_cast<int32_t>(m_process->ExitCode() ? 1 : 0);
        case kExitCode:
            return static_cast<int32_t>(m_process->ExitCode().value_or(0));
        case kProcessId:
            return static_cast<int32_t>(m_process->Id());
        case kStdOut:
        case kStdErr: {
            auto& stream = id == kStdOut ? m_output : m_errorOutput;
            if (!stream)
                // The output is there once the program has ended, so it gets no more input then.
                stream = std::make_shared<CTextStream>([process = m_process, input = m_input, output = id == kStdOut] {
                    input->Close();
                    process->Wait(CDeadline(kLongestWait));
                    return output ? process->Output() : process->ErrorOutput();
                });
            return std::static_pointer_cast<CDispatch>(stream);
        }
        case kStdIn:
            return std::static_pointer_cast<CDispatch>(m_input);
        case kTerminate:
            if (!m_process->ExitCode())
                m_process->Signal(SIGTERM);
            return {};
        default:
            throw TObjectError{hr::kMemberNotFound, {}};
        }
    }

    std::shared_ptr<CProcess> m_process;
    std::shared_ptr<CTextStream> m_input;
    std::shared_ptr<CTextStream> m_output;
    std::shared_ptr<CTextStream> m_errorOutput;
};

/// The variables that a shell object sees and passes on.
class CEnvironment final : public CScriptObject {
public:
    explicit CEnvironment(std::shared_ptr<Environment> overlay)
        : CScriptObject(u"WshEnvironment", kEnvironmentMembers), m_overlay(std::move(overlay)) {}

    std::shared_ptr<CEnumerator> NewEnum() override {
        std::vector<CVariant> entries;
        for (const auto& [name, value] : AllVariables(*m_overlay))
            entries.push_back(CVariant::FromUtf8(std::string(name).append("=").append(value)));
        return std::make_shared<CValueEnumerator>(std::move(entries));
    }

private:
    CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> args) override {
        if (id != kItem)
            NoPut(kind);
        switch (id) {
        case kItem: {
            NeedArgs(args, 1);
            const std::string name = args[0].ToUtf8();
            if (IsPut(kind)) {
                (*m_overlay)[name] = PutValue(args).ToUtf8();
                return {};
            }
            return CVariant::FromUtf8(Variable(*m_overlay, name).value_or(""));
        }
        case kCount:
            return static_cast<int32_t>(AllVariables(*m_overlay).size());
        case kRemove:
            NeedArgs(args, 1);
            (*m_overlay)[args[0].ToUtf8()] = std::nullopt;
            return {};
        case kDispIdNewEnum:
            return std::static_pointer_cast<CDispatch>(NewEnum());
        default:
            throw TObjectError{hr::kMemberNotFound, {}};
        }
    }

    std::shared_ptr<Environment> m_overlay;
};

} // namespace

std::vector<std::string> SplitCommandLine(std::string_view line) {
    std::vector<std::string> words;
    std::optional<std::string> word;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\\') {
            size_t slashes = 0;
            while (i < line.size() && line[i] == '\\') {
                ++slashes;
                ++i;
            }
            const bool beforeQuote = i < line.size() && line[i] == '"';
            word = word.value_or("") + std::string(beforeQuote ? slashes / 2 : slashes, '\\');
            if (beforeQuote && slashes % 2 == 1)
                *word += '"';
            else
                --i;
        } else if (c == '"') {
            quoted = !quoted;
            word = word.value_or("");
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (word)
                words.push_back(*std::exchange(word, std::nullopt));
        } else {
            word = word.value_or("") + c;
        }
    }
    if (word)
        words.push_back(*word);
    return words;
}

CShell::CShell()
    : CScriptObject(u"IWshShell3", kMembers),
      m_folder(std::filesystem::current_path()),
      m_environment(std::make_shared<Environment>()) {}

CVariant CShell::Call(TDispId id, uint32_t kind, std::span<CVariant> args) {
    if (id != kCurrentDirectory)
        NoPut(kind);
    switch (id) {
    case kRun: {
        NeedArgs(args, 1);
        const TCommand command = CommandOf(args[0], m_folder, *m_environment);
        if (!IsGiven(args, 2) || !args[2].ToBool()) {
            Starting([&] { StartDetached(command); });
            return static_cast<int32_t>(0);
        }
        return static_cast<int32_t>(Starting([&] { return CProcess(command).Wait(CDeadline(kLongestWait)); }));
    }
    case kExec:
        NeedArgs(args, 1);
        return ToVariant(std::make_shared<CExec>(CommandOf(args[0], m_folder, *m_environment)));
    case kEnvironment:
        return ToVariant(std::make_shared<CEnvironment>(m_environment));
    case kExpandEnvironmentStrings:
        NeedArgs(args, 1);
        return CVariant::FromUtf8(Expand(args[0].ToUtf8(), *m_environment));
    case kCurrentDirectory:
        if (IsPut(kind)) {
            const std::filesystem::path folder = PutValue(args).ToUtf8();
            if (!std::filesystem::is_directory(folder))
                RaiseScriptError(vb::kInvalidCall);
            m_folder = std::filesystem::absolute(folder);
            return {};
        }
        return CVariant::FromUtf8(m_folder.string());
    default:
        throw TObjectError{hr::kMemberNotFound, {}};
    }
}
