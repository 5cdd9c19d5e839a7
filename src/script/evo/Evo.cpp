#include "script/evo/Evo.h"

#include "base/Text.h"
#include "base/Tokenizer.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "script/objects/ScriptObject.h"
#include "script/objects/ScriptObjects.h"
#include "script/vbscript/Engine.h"

namespace {

enum Member : TDispId {
    kStart = 1,
    kStop,
    kSetHost,
    kSetServiceName,
    kStatus,
    kCode,
    kValue,
    kMessage,
    kErrorDescription,
    kErrorSource,
    kErrorLine,
    kErrorCode,
};

constexpr TMemberName kMembers[] = {
    {u"Start", kStart},
    {u"Stop", kStop},
    {u"SetHost", kSetHost},
    {u"SetServiceName", kSetServiceName},
    {u"Status", kStatus},
    {u"Code", kCode},
    {u"Value", kValue},
    {u"Message", kMessage},
    {u"ErrorDescription", kErrorDescription},
    {u"ErrorSource", kErrorSource},
    {u"ErrorLine", kErrorLine},
    {u"ErrorCode", kErrorCode},
};

enum ArgumentMember : TDispId { kItem = 0, kCount = 2, kHost, kServiceName };
constexpr TMemberName kArgumentMembers[] = {
    {u"Item", kItem}, {u"Count", kCount}, {u"Host", kHost}, {u"ServiceName", kServiceName}};

constexpr const char* kEngineRunning = "The script module is running this script and cannot be started or stopped "
                                       "by it.";
constexpr int64_t kMaxScriptBytes = int64_t{1} << 32;

std::string Cut(std::string_view text, size_t maxBytes) {
    return std::string(CutToBytes(text, maxBytes));
}

std::string TextOf(std::span<CVariant> args) {
    return IsGiven(args, 0) && !args[0].IsNull() ? args[0].ToUtf8() : "";
}

} // namespace

/// The named item Arguments: the words from 1 to Count, the host and the service.
class CArguments final : public CScriptObject {
public:
    CArguments() : CScriptObject(u"IArguments", kArgumentMembers) { SetErrorSource(u"Hlv.Evo"); }

    std::vector<std::string> words;
    std::string host;
    std::string service;

private:
    CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> args) override {
        NoPut(kind);
        switch (id) {
        case kItem: {
            NeedArgs(args, 1);
            const int32_t index = args[0].ToLong();
            if (index < 1 || static_cast<size_t>(index) > words.size())
                return u"";
            return CVariant::FromUtf8(words[static_cast<size_t>(index) - 1]);
        }
        case kCount:
            return static_cast<int32_t>(words.size());
        case kHost:
            return CVariant::FromUtf8(host);
        case kServiceName:
            return CVariant::FromUtf8(service);
        default:
            throw TObjectError{hr::kMemberNotFound, {}};
        }
    }
};

/// What scripts see of a script module: the named item Results, and Evo.Evo. It forgets its module when that
/// ends first, and owns it when a script made it.
class CEvoObject final : public CScriptObject {
public:
    explicit CEvoObject(CEvo* evo) : CScriptObject(u"IEvo", kMembers), m_evo(evo) { SetErrorSource(u"Hlv.Evo"); }

    static std::shared_ptr<CEvoObject> Made() {
        auto object = std::make_shared<CEvoObject>(nullptr);
        object->m_owned = std::make_unique<CEvo>();
        object->m_evo = object->m_owned.get();
        return object;
    }

    void Forget() { m_evo = nullptr; }

private:
    CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> args) override {
        if (!m_evo)
            throw TObjectError{hr::kUnexpected, {}};
        if (id != kStatus && id != kCode && id != kValue && id != kMessage)
            NoPut(kind);
        TScriptResults& results = m_evo->m_results;
        const TScriptFault& fault = m_evo->m_fault;
        switch (id) {
        case kStart: {
            NeedArgs(args, 1);
            const std::optional<std::string> words =
                IsGiven(args, 1) && !args[1].IsNull() ? std::optional(args[1].ToUtf8()) : std::nullopt;
            return static_cast<int32_t>(Checked(m_evo->Start(args[0].ToUtf8(), words)));
        }
        case kStop:
            return static_cast<int32_t>(Checked(m_evo->Stop()));
        case kSetHost:
            m_evo->SetHost(TextOf(args));
            return {};
        case kSetServiceName:
            m_evo->SetServiceName(TextOf(args));
            return {};
        case kStatus:
            return Property(kind, args, results.status);
        case kValue:
            return Property(kind, args, results.value);
        case kCode:
            return Property(kind, args, results.code, TScriptResults::kMaxCodeBytes);
        case kMessage:
            return Property(kind, args, results.message, TScriptResults::kMaxMessageBytes);
        case kErrorDescription:
            return CVariant::FromUtf8(fault.description);
        case kErrorSource:
            return CVariant::FromUtf8(fault.source);
        case kErrorLine:
            return fault.line;
        case kErrorCode:
            return fault.code;
        default:
            throw TObjectError{hr::kMemberNotFound, {}};
        }
    }

    static CVariant Property(uint32_t kind, std::span<CVariant> args, int32_t& field) {
        if (!IsPut(kind))
            return field;
        field = PutValue(args).ToLong();
        return {};
    }

    static CVariant Property(uint32_t kind, std::span<CVariant> args, std::string& field, size_t maxBytes) {
        if (!IsPut(kind))
            return CVariant::FromUtf8(field);
        field = Cut(PutValue(args).ToUtf8(), maxBytes);
        return {};
    }

    HResult Checked(HResult code) const {
        if (hr::Failed(code))
            throw TObjectError{code, Utf16(m_evo->m_fault.description)};
        return code;
    }

    CEvo* m_evo;
    std::unique_ptr<CEvo> m_owned;
};

CEvo::CEvo() : m_arguments(std::make_shared<CArguments>()), m_object(std::make_shared<CEvoObject>(this)) {}

CEvo::~CEvo() {
    m_engine.reset();
    m_object->Forget();
}

void CEvo::SetHost(std::string_view host) {
    // The whole address, whatever its length: a script that connects to a cut one checks another host.
    m_arguments->host = host;
}

void CEvo::SetServiceName(std::string_view service) {
    m_arguments->service = Cut(service, kMaxServiceBytes);
}

HResult CEvo::Start(const std::filesystem::path& evoFile, std::optional<std::string_view> argStr) {
    if (m_running) {
        m_fault = {kEngineRunning, "Hlv.Evo", 0, hr::kUnexpected};
        return hr::kUnexpected;
    }
    auto engine = std::make_unique<CScriptEngine>();
    RegisterProgIds(*engine, ModuleObjectTable());
    engine->AddNamedItem(u"Arguments", m_arguments, true);
    engine->AddNamedItem(u"Results", m_object, true);
    {
        const std::scoped_lock lock(m_engineMutex);
        m_engine = std::move(engine);
    }

    const std::string source = Cut(evoFile.string(), TScriptFault::kMaxSourceBytes);
    m_fault = {"", source, 0, 0};
    m_results = {};
    if (argStr)
        m_arguments->words = CWordList(*argStr).Words();

    std::string script;
    try {
        script = ReadFile(evoFile, kMaxScriptBytes);
    } catch (const CSystemError& error) {
        // A script that is not there checks nothing: that is no success.
        const std::string cause = error.Code() == kErrorFileNotFound ? "File not found" : ErrorText(error.Code());
        m_fault = {Cut(cause, TScriptFault::kMaxDescriptionBytes), source, 0,
                   static_cast<int32_t>(0x80070000u | static_cast<uint32_t>(error.Code()))};
        return hr::kFalse;
    }

    m_running = true;
    const bool ran = m_engine->Execute(std::string_view(script));
    m_running = false;
    if (ran)
        return hr::kOk;
    const TScriptError& error = m_engine->Error();
    m_fault = {Cut(Utf8(error.description), TScriptFault::kMaxDescriptionBytes), source, error.line, error.code};
    m_results = {};
    return hr::kFalse;
}

HResult CEvo::Start(const std::filesystem::path& evoFile, std::vector<std::string> words) {
    if (!m_running)
        m_arguments->words = std::move(words);
    return Start(evoFile, std::nullopt);
}

HResult CEvo::Stop() {
    if (m_running) {
        m_fault = {kEngineRunning, "Hlv.Evo", 0, hr::kUnexpected};
        return hr::kUnexpected;
    }
    const std::scoped_lock lock(m_engineMutex);
    m_engine.reset();
    return hr::kOk;
}

void CEvo::Interrupt() {
    const std::scoped_lock lock(m_engineMutex);
    if (m_engine)
        m_engine->Interrupt();
}

TProgIdTable ModuleObjectTable() {
    TProgIdTable table = ScriptObjectTable();
    for (const char16_t* progId : {u"Evo.Evo", u"Evo.Evo.1"})
        table.emplace_back(progId, [] { return CEvoObject::Made(); });
    for (const char16_t* progId : {u"Evo.Arguments", u"Evo.Arguments.1"})
        table.emplace_back(progId, [] { return std::make_shared<CArguments>(); });
    return table;
}
