#include "script/objects/XmlHttp.h"

#include "base/Text.h"

namespace {

enum Member : TDispId {
    kOpen = 1,
    kSend,
    kSetRequestHeader,
    kGetResponseHeader,
    kGetAllResponseHeaders,
    kStatus,
    kStatusText,
    kResponseText,
    kReadyState,
    kSetTimeouts,
    kWaitForResponse,
    kAbort,
    kResponseBody,
    kSetOption,
    kGetOption,
};

constexpr TMemberName kMembers[] = {
    {u"open", kOpen},
    {u"send", kSend},
    {u"setRequestHeader", kSetRequestHeader},
    {u"getResponseHeader", kGetResponseHeader},
    {u"getAllResponseHeaders", kGetAllResponseHeaders},
    {u"status", kStatus},
    {u"statusText", kStatusText},
    {u"responseText", kResponseText},
    {u"readyState", kReadyState},
    {u"setTimeouts", kSetTimeouts},
    {u"waitForResponse", kWaitForResponse},
    {u"abort", kAbort},
    {u"responseBody", kResponseBody},
    {u"setOption", kSetOption},
    {u"getOption", kGetOption},
};

// The options of setOption and getOption, by number, with their defaults: the code page of the URL, whether
// '%' in the URL is escaped, the certificate errors to ignore (0x3300, all of them, though certificates are
// checked all the same here), the client certificate by name.
constexpr int kOptionCount = 4;
const CVariant kOptionDefaults[kOptionCount] = {CVariant(int32_t{65001}), CVariant(false), CVariant(int32_t{0x3300}),
                                                CVariant(u"")};

/// The object's own errors, with the numbers and texts that scripts test for.
const TObjectError kNotOpened{static_cast<HResult>(0x8000000A), u"The data necessary to complete this operation is "
                                                                u"not yet available."};

/// Resolving, connecting, sending and receiving, as the object's defaults are.
constexpr std::chrono::milliseconds kDefaultTimeout(60000 + 30000 + 30000);

std::string StatusTextOf(const std::string& head) {
    const std::string_view line = std::string_view(head).substr(0, head.find("\r\n"));
    const size_t first = line.find(' ');
    const size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    return second == std::string_view::npos ? "" : std::string(line.substr(second + 1));
}

std::string HeaderLines(const std::string& head) {
    const size_t start = head.find("\r\n");
    if (start == std::string::npos)
        return "";
    std::string lines = head.substr(start + 2);
    // What ends the head is not part of the headers.
    if (lines.ends_with("\r\n\r\n"))
        lines.resize(lines.size() - 2);
    return lines;
}

} // namespace

CXmlHttp::CXmlHttp() : CScriptObject(u"IServerXMLHTTPRequest2", kMembers), m_timeout(kDefaultTimeout) {}

void CXmlHttp::Open(std::span<CVariant> args) {
    NeedArgs(args, 2);
    m_request = {};
    m_request.method = ToUpper(args[0].ToUtf8());
    m_request.url = args[1].ToUtf8();
    m_request.followRedirects = true;
    if (IsGiven(args, 3) && !args[3].IsNull())
        m_request.login = THttpLogin{args[3].ToUtf8(), IsGiven(args, 4) ? args[4].ToUtf8() : ""};
    m_reply = {};
    m_state = State::Opened;
}

void CXmlHttp::Send(const CVariant& body) {
    if (m_state == State::Unsent)
        throw kNotOpened;
    m_request.body = body.IsMissing() || body.IsEmpty() || body.IsNull() ? "" : body.ToUtf8();
    try {
        m_reply = m_client.Perform(m_request, CDeadline(m_timeout));
    } catch (const CSystemError& error) {
        m_state = State::Opened;
        RaiseSystemError(error.Code(), error.what());
    }
    m_state = State::Done;
}

void CXmlHttp::NeedReply() const {
    if (m_state != State::Done)
        throw kNotOpened;
}

CVariant CXmlHttp::Call(TDispId id, uint32_t kind, std::span<CVariant> args) {
    NoPut(kind);
    switch (id) {
    case kOpen:
        Open(args);
        return {};
    case kSend:
        Send(Arg(args, 0));
        return {};
    case kSetRequestHeader:
        NeedArgs(args, 2);
        if (m_state != State::Opened)
            throw kNotOpened;
        m_request.headers.push_back({args[0].ToUtf8(), args[1].ToUtf8()});
        return {};
    case kGetResponseHeader: {
        NeedArgs(args, 1);
        NeedReply();
        const std::vector<std::string> values = m_reply.Headers(args[0].ToUtf8());
        return CVariant::FromUtf8(Join(values, ", "));
    }
    case kGetAllResponseHeaders:
        NeedReply();
        return CVariant::FromUtf8(HeaderLines(m_reply.head));
    case kStatus:
        NeedReply();
        return static_cast<int32_t>(m_reply.status);
    case kStatusText:
        NeedReply();
        return CVariant::FromUtf8(StatusTextOf(m_reply.head));
    case kResponseText:
        NeedReply();
        return CVariant::FromUtf8(ToValidUtf8(m_reply.body));
    case kResponseBody:
        // The bytes as they came, two to a character, for LenB, MidB and AscB.
        NeedReply();
        return CVariant::FromBytes(m_reply.body);
    case kSetOption:
    case kGetOption: {
        NeedArgs(args, id == kSetOption ? 2 : 1);
        const int32_t option = args[0].ToLong();
        if (option < 0 || option >= kOptionCount)
            RaiseScriptError(vb::kInvalidCall);
        auto& value = m_options[static_cast<size_t>(option)];
        if (id == kGetOption)
            return value ? *value : kOptionDefaults[option];
        value = args[1];
        return {};
    }
    case kReadyState:
        return static_cast<int32_t>(m_state);
    case kSetTimeouts: {
        NeedArgs(args, 4);
        std::chrono::milliseconds total(0);
        for (size_t i = 0; i < 4; ++i) {
            const int32_t part = args[i].ToLong();
            if (part < -1)
                RaiseScriptError(vb::kInvalidCall);
            // 0 or -1 is no limit of its own; the longest default stands in for it.
            total += part > 0 ? std::chrono::milliseconds(part) : kDefaultTimeout / 2;
        }
        m_timeout = total;
        return {};
    }
    case kWaitForResponse:
        return m_state == State::Done;
    case kAbort:
        m_reply = {};
        m_state = State::Unsent;
        return {};
    default:
        throw TObjectError{hr::kMemberNotFound, {}};
    }
}
