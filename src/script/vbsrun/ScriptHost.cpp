#include "script/vbsrun/ScriptHost.h"

#include "platform/StopSignal.h"
#include "script/objects/TextStream.h"
#include "script/vbscript/Engine.h"

#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

enum Member : TDispId {
    kArguments = 1,
    kEcho,
    kSleep,
    kQuit,
    kScriptName,
    kScriptFullName,
    kStdOut,
    kStdErr,
    kName,
    kVersion,
    kInteractive,
    kStdIn,
    kCreateObject,
};

constexpr TMemberName kMembers[] = {
    {u"Arguments", kArguments},
    {u"Echo", kEcho},
    {u"Sleep", kSleep},
    {u"Quit", kQuit},
    {u"ScriptName", kScriptName},
    {u"ScriptFullName", kScriptFullName},
    {u"StdOut", kStdOut},
    {u"StdErr", kStdErr},
    {u"Name", kName},
    {u"Version", kVersion},
    {u"Interactive", kInteractive},
    {u"StdIn", kStdIn},
    {u"CreateObject", kCreateObject},
};

enum ArgumentMember : TDispId { kItem = 0, kCount = 1, kLength, kUnnamed };
constexpr TMemberName kArgumentMembers[] = {
    {u"Item", kItem}, {u"Count", kCount}, {u"Length", kLength}, {u"Unnamed", kUnnamed}, {u"_NewEnum", kDispIdNewEnum}};

constexpr auto kSleepSlice = std::chrono::milliseconds(50);

/// WScript.Arguments: the words after the script's name, counted from 0.
class CArgumentList final : public CScriptObject {
public:
    explicit CArgumentList(const std::vector<std::string>& words)
        : CScriptObject(u"IArguments2", kArgumentMembers, {kUnnamed}) {
        for (const std::string& word : words)
            m_words.push_back(CVariant::FromUtf8(word));
    }

    std::shared_ptr<CEnumerator> NewEnum() override { return std::make_shared<CValueEnumerator>(m_words); }

private:
    CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> args) override {
        NoPut(kind);
        switch (id) {
        case kItem: {
            NeedArgs(args, 1);
            const int32_t index = args[0].ToLong();
            if (index < 0 || static_cast<size_t>(index) >= m_words.size())
                RaiseScriptError(vb::kSubscript);
            return m_words[static_cast<size_t>(index)];
        }
        case kCount:
        case kLength:
            return static_cast<int32_t>(m_words.size());
        case kUnnamed:
            return ToVariant(shared_from_this());
        case kDispIdNewEnum:
            return std::static_pointer_cast<CDispatch>(NewEnum());
        default:
            throw TObjectError{hr::kMemberNotFound, {}};
        }
    }

    std::vector<CVariant> m_words;
};

std::string ReadInput() {
    std::string text;
    char buffer[65536];
    for (ssize_t got; (got = read(STDIN_FILENO, buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        text.append(buffer, static_cast<size_t>(got));
    }
    return text;
}

void WriteOut(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(STDOUT_FILENO, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text.remove_prefix(static_cast<size_t>(written));
    }
}

} // namespace

CScriptHost::CScriptHost(const std::filesystem::path& script, const std::vector<std::string>& words,
                         CScriptEngine& engine, TProgIdTable objects)
    : CScriptObject(u"WScript", kMembers, {kArguments}),
      m_script(std::filesystem::absolute(script)),
      m_arguments(std::make_shared<CArgumentList>(words)),
      m_output(std::make_shared<CTextStream>(CDescriptor(dup(STDOUT_FILENO)))),
      m_errorOutput(std::make_shared<CTextStream>(CDescriptor(dup(STDERR_FILENO)))),
      m_input(std::make_shared<CTextStream>(ReadInput)),
      m_engine(engine),
      m_objects(std::move(objects)) {}

CVariant CScriptHost::Call(TDispId id, uint32_t kind, std::span<CVariant> args) {
    NoPut(kind);
    switch (id) {
    case kArguments:
        return m_arguments;
    case kEcho: {
        std::u16string line;
        for (size_t i = 0; i < args.size(); ++i)
            line += (i ? u" " : u"") + args[i].ToString();
        WriteOut(Utf8(line) + '\n');
        return {};
    }
    case kSleep: {
        NeedArgs(args, 1);
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(args[0].ToLong(), 0));
        // Slices, so that an interrupted script does not sleep on.
        while (std::chrono::steady_clock::now() < end && !CurrentStop().IsRaised() && !m_quitCode)
            std::this_thread::sleep_for(
                std::min<std::chrono::steady_clock::duration>(kSleepSlice, end - std::chrono::steady_clock::now()));
        return {};
    }
    case kQuit:
        m_quitCode = IsGiven(args, 0) ? args[0].ToLong() : 0;
        m_engine.Interrupt();
        return {};
    case kScriptName:
        return CVariant::FromUtf8(m_script.filename().string());
    case kScriptFullName:
        return CVariant::FromUtf8(m_script.string());
    case kStdOut:
        return m_output;
    case kStdErr:
        return m_errorOutput;
    case kStdIn:
        return m_input;
    case kCreateObject: {
        NeedArgs(args, 1);
        if (auto object = CreateFromTable(m_objects, args[0].ToString()))
            return ToVariant(std::move(object));
        RaiseScriptError(vb::kCannotCreateObject);
    }
    case kName:
        return u"vbsrun";
    case kVersion:
        return u"5.8";
    case kInteractive:
        return false;
    default:
        throw TObjectError{hr::kMemberNotFound, {}};
    }
}
