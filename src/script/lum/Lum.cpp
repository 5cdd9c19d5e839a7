#include "script/lum/Lum.h"

#include "base/Text.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "script/lum/PageTemplate.h"
#include "script/objects/ScriptObjects.h"
#include "script/report/ReportChart.h"
#include "script/vbscript/Engine.h"

#include <fmt/format.h>

namespace {

enum Member : TDispId { kStart = 1, kStop, kWrite };
constexpr TMemberName kMembers[] = {{u"Start", kStart}, {u"Stop", kStop}, {u"Write", kWrite}};

constexpr const char* kPageNotWritten = "The html file specified cannot be opened because of using by other process.";
constexpr const char* kEngineRunning = "The page engine is running this script and cannot be started or stopped by it.";

} // namespace

/// What scripts see of a page engine: the named item Response, and Hlv.Lum. It forgets its engine when that
/// ends first, and owns it when a script made it.
class CPageObject final : public CScriptObject {
public:
    explicit CPageObject(CLum* lum) : CScriptObject(u"ILum", kMembers), m_lum(lum) { SetErrorSource(u"Hlv.Lum"); }

    static std::shared_ptr<CPageObject> Made() {
        auto object = std::make_shared<CPageObject>(nullptr);
        object->m_owned = std::make_unique<CLum>();
        object->m_lum = object->m_owned.get();
        return object;
    }

    void Forget() { m_lum = nullptr; }

private:
    CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> args) override {
        NoPut(kind);
        if (!m_lum)
            throw TObjectError{hr::kUnexpected, {}};
        switch (id) {
        case kStart: {
            NeedArgs(args, 1);
            const auto text = [&](size_t index) { return IsGiven(args, index) ? Arg(args, index).ToUtf8() : ""; };
            Check(m_lum->Start(args[0].ToUtf8(), text(1), text(2)));
            return {};
        }
        case kStop:
            Check(m_lum->Stop());
            return {};
        case kWrite:
            m_lum->Write(Arg(args, 0).IsMissing() || Arg(args, 0).IsNull() ? u"" : Arg(args, 0).ToString());
            return {};
        default:
            throw TObjectError{hr::kMemberNotFound, {}};
        }
    }

    void Check(HResult code) const {
        if (hr::Failed(code))
            throw TObjectError{code, Utf16(m_lum->ErrorInfo())};
    }

    CLum* m_lum;
    std::unique_ptr<CLum> m_owned;
};

CLum::CLum(std::optional<std::string> templateKey)
    : m_key(std::move(templateKey)),
      m_request(std::make_shared<CRequest>()),
      m_response(std::make_shared<CPageObject>(this)) {}

CLum::~CLum() {
    m_engine.reset();
    m_response->Forget();
}

HResult CLum::Fail(HResult code, std::string description) {
    m_errorInfo = std::move(description);
    return code;
}

std::optional<std::string> CLum::Script(const std::filesystem::path& lumFile, bool page) {
    // A runner's empty template path is an empty script.
    if (!page && lumFile.empty())
        return "";
    try {
        const CPageTemplate loaded = CPageTemplate::Load(lumFile, m_key ? *m_key : TemplateKey());
        return page ? loaded.Convert() : loaded.Text();
    } catch (const CSystemError& error) {
        m_errorInfo = error.what();
        return std::nullopt;
    } catch (const std::invalid_argument& error) {
        m_errorInfo = error.what();
        return std::nullopt;
    }
}

void CLum::OnScriptError(const TScriptError& error) {
    m_errorText = fmt::format("{}\nSrc: {}\nLine: {}\nError: {}\nScode:{:x}\n", Utf8(error.description),
                              Utf8(error.source), error.line, error.number, static_cast<uint32_t>(error.code));
    // The description may quote what the script read from elsewhere.
    if (m_page)
        Write(Utf16("<pre>" + EscapeHtml(m_errorText) + "</pre>"));
}

HResult CLum::Start(const std::filesystem::path& lumFile, const std::filesystem::path& htmFile,
                    std::string_view paramStr) {
    if (m_running)
        return Fail(hr::kUnexpected, kEngineRunning);
    m_errorText.clear();
    m_errorInfo.clear();
    auto engine = std::make_unique<CScriptEngine>();
    RegisterProgIds(*engine, PageObjectTable());
    engine->AddNamedItem(u"Response", m_response, true);
    engine->AddNamedItem(u"Request", m_request, true);
    engine->SetErrorHandler([this](const TScriptError& error) { OnScriptError(error); });
    {
        const std::scoped_lock lock(m_engineMutex);
        m_engine = std::move(engine);
    }

    const bool page = !htmFile.empty();
    std::optional<CAtomicFile> output;
    if (page) {
        try {
            output.emplace(htmFile);
        } catch (const CSystemError& error) {
            return Fail(hr::kInvalidArg, fmt::format("{}\n{}", kPageNotWritten, error.what()));
        }
    }
    m_request->SetParam(paramStr);
    const std::optional<std::string> script = Script(lumFile, page);
    if (!script)
        return hr::kFail;

    m_page = page ? std::optional<std::string>("") : std::nullopt;
    m_running = true;
    m_engine->Execute(std::string_view(*script));
    m_running = false;
    if (!page)
        return m_errorText.empty() ? hr::kOk : Fail(hr::kFail, m_errorText);

    try {
        output->Write(*std::exchange(m_page, std::nullopt));
        output->Commit();
    } catch (const CSystemError& error) {
        return Fail(hr::kFail, error.what());
    }
    return hr::kOk;
}

HResult CLum::Stop() {
    if (m_running)
        return Fail(hr::kUnexpected, kEngineRunning);
    const std::scoped_lock lock(m_engineMutex);
    m_engine.reset();
    return hr::kOk;
}

void CLum::Write(std::u16string_view text) {
    if (!m_page)
        return;
    const std::string bytes = Utf8(text);
    m_page->reserve(m_page->size() + bytes.size());
    for (const char c : bytes) {
        if (c == '\n')
            *m_page += '\r';
        *m_page += c;
    }
}

void CLum::Interrupt() {
    const std::scoped_lock lock(m_engineMutex);
    if (m_engine)
        m_engine->Interrupt();
}

TProgIdTable PageObjectTable() {
    TProgIdTable table = ScriptObjectTable();
    for (auto& object : ReportObjectTable())
        table.push_back(std::move(object));
    for (const char16_t* progId : {u"Hlv.Lum", u"Hlv.Lum.1"})
        table.emplace_back(progId, [] { return CPageObject::Made(); });
    for (const char16_t* progId : {u"Lum.Request", u"Lum.Request.1"})
        table.emplace_back(progId, [] { return std::make_shared<CRequest>(); });
    return table;
}
