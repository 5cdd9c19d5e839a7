#include "probes/host/wmi/common/WmiConnection.h"

#include "platform/Errors.h"
#include "platform/HttpClient.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QScopeGuard>
#include <QUuid>
#include <QXmlStreamReader>

#include <fmt/format.h>
#include <gssapi/gssapi.h>
#include <gssapi/gssapi_ext.h>

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <mutex>

namespace {

/// Ends an operation with a status code of the host's.
struct TWmiFailure {
    uint32_t code;
    bool stale = false; ///< the host no longer knows the logon, as after its restart
};

constexpr std::string_view kBoundary = "Encrypted Boundary";
constexpr std::string_view kEncryptedType = "application/HTTP-SPNEGO-session-encrypted";
constexpr size_t kMaxReply = 4 << 20;
constexpr int kMaxElements = 100;
constexpr int kMaxLegs = 4;

gss_OID_desc kNtlmMech{10, const_cast<char*>("\x2b\x06\x01\x04\x01\x82\x37\x02\x02\x0a")};
gss_OID_desc kSpnegoMech{6, const_cast<char*>("\x2b\x06\x01\x05\x05\x02")};

bool EqualNoCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](char x, char y) { return std::tolower(uint8_t(x)) == std::tolower(uint8_t(y)); });
}

bool StartsNoCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && EqualNoCase(text.substr(0, start.size()), start);
}

std::string XmlEscaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

/// A GSS buffer that the library allocated.
struct CGssBuffer : gss_buffer_desc {
    CGssBuffer() : gss_buffer_desc{0, nullptr} {}
    ~CGssBuffer() {
        OM_uint32 minor = 0;
        gss_release_buffer(&minor, this);
    }
    std::string_view View() const { return {static_cast<const char*>(value), length}; }
};

gss_buffer_desc BufferOf(std::string_view text) {
    return {text.size(), const_cast<char*>(text.data())};
}

/// Orders the logon steps of all connections. The NTLM mechanism, also when the negotiation only considers it,
/// asks the winbind client library about the account, and that library formats into a buffer of its own. The
/// sealing of messages stays parallel. A step waits for its turn only as long as its deadline allows.
class CLogonStep {
public:
    explicit CLogonStep(const CDeadline& deadline) {
        std::unique_lock lock(s_mutex);
        while (s_busy) {
            s_free.wait_for(lock, std::chrono::milliseconds(20));
            deadline.Check();
        }
        s_busy = true;
    }
    ~CLogonStep() { Done(); }
    CLogonStep(const CLogonStep&) = delete;
    CLogonStep& operator=(const CLogonStep&) = delete;

    void Done() {
        if (!m_done) {
            m_done = true;
            const std::scoped_lock lock(s_mutex);
            s_busy = false;
            s_free.notify_one();
        }
    }

private:
    static inline std::mutex s_mutex;
    static inline std::condition_variable s_free;
    static inline bool s_busy = false;
    bool m_done = false;
};

/// The security context of a logon: it makes the tokens of the handshake, then seals and opens the messages.
class CGssContext {
public:
    CGssContext(const TWmiLogon& logon, const CDeadline& deadline) {
        try {
            Begin(logon, deadline);
        } catch (...) {
            Release(); // the destructor of an object that was never made does not run
            throw;
        }
    }

    ~CGssContext() { Release(); }

    CGssContext(const CGssContext&) = delete;
    CGssContext& operator=(const CGssContext&) = delete;

    bool IsComplete() const { return m_complete; }

    /// The next token of the handshake, from the host's last one.
    std::string Step(std::string_view input, const CDeadline& deadline) {
        OM_uint32 minor = 0;
        gss_buffer_desc in = BufferOf(input);
        CGssBuffer out;
        CLogonStep step(deadline);
        const OM_uint32 major = gss_init_sec_context(
            &minor, m_credential, &m_context, m_target, m_mech,
            GSS_C_MUTUAL_FLAG | GSS_C_INTEG_FLAG | GSS_C_CONF_FLAG | GSS_C_SEQUENCE_FLAG, GSS_C_INDEFINITE,
            GSS_C_NO_CHANNEL_BINDINGS, input.empty() ? GSS_C_NO_BUFFER : &in, nullptr, &out, nullptr, nullptr);
        step.Done();
        if (GSS_ERROR(major))
            throw TWmiFailure{kWmiAccessDenied};
        m_complete = major == GSS_S_COMPLETE;
        return std::string(out.View());
    }

    /// The sealed message: the length of its signature (4 bytes, little-endian), the signature, the sealed text.
    std::string Seal(std::string_view plain) {
        OM_uint32 minor = 0;
        if (m_ntlm) {
            // An NTLM seal is the 16-byte signature followed by the sealed text.
            gss_buffer_desc in = BufferOf(plain);
            CGssBuffer out;
            int sealed = 0;
            if (gss_wrap(&minor, m_context, 1, GSS_C_QOP_DEFAULT, &in, &sealed, &out) != GSS_S_COMPLETE || !sealed ||
                out.length < kNtlmSignature)
                throw TWmiFailure{kWmiAccessDenied};
            return Framed(out.View().substr(0, kNtlmSignature), out.View().substr(kNtlmSignature));
        }
        std::string data(plain);
        gss_iov_buffer_desc iov[3] = {{GSS_IOV_BUFFER_TYPE_HEADER | GSS_IOV_BUFFER_FLAG_ALLOCATE, {0, nullptr}},
                                      {GSS_IOV_BUFFER_TYPE_DATA, BufferOf(data)},
                                      {GSS_IOV_BUFFER_TYPE_PADDING | GSS_IOV_BUFFER_FLAG_ALLOCATE, {0, nullptr}}};
        int sealed = 0;
        const OM_uint32 major = gss_wrap_iov(&minor, m_context, 1, GSS_C_QOP_DEFAULT, &sealed, iov, 3);
        const std::string header(static_cast<const char*>(iov[0].buffer.value), iov[0].buffer.length);
        const std::string padding(static_cast<const char*>(iov[2].buffer.value), iov[2].buffer.length);
        gss_release_iov_buffer(&minor, iov, 3);
        if (major != GSS_S_COMPLETE || !sealed)
            throw TWmiFailure{kWmiAccessDenied};
        return Framed(header, data + padding);
    }

    /// Opens a sealed message whose text has `length` bytes.
    std::string Open(std::string_view framed, size_t length) {
        if (framed.size() < 4)
            throw TWmiFailure{kWmiInvalidReply};
        uint32_t signatureLength = 0;
        for (int i = 3; i >= 0; --i)
            signatureLength = signatureLength << 8 | uint8_t(framed[i]);
        framed.remove_prefix(4);
        if (signatureLength > framed.size() || framed.size() - signatureLength < length)
            throw TWmiFailure{kWmiInvalidReply};
        const std::string_view signature = framed.substr(0, signatureLength);
        const std::string_view text = framed.substr(signatureLength, length);
        OM_uint32 minor = 0;
        if (m_ntlm) {
            const std::string joined = std::string(signature) + std::string(text);
            gss_buffer_desc in = BufferOf(joined);
            CGssBuffer out;
            int sealed = 0;
            if (gss_unwrap(&minor, m_context, &in, &out, &sealed, nullptr) != GSS_S_COMPLETE || !sealed)
                throw TWmiFailure{kWmiInvalidReply};
            return std::string(out.View());
        }
        std::string header(signature), data(text);
        gss_iov_buffer_desc iov[2] = {{GSS_IOV_BUFFER_TYPE_HEADER, BufferOf(header)},
                                      {GSS_IOV_BUFFER_TYPE_DATA, BufferOf(data)}};
        int sealed = 0;
        if (gss_unwrap_iov(&minor, m_context, &sealed, nullptr, iov, 2) != GSS_S_COMPLETE || !sealed)
            throw TWmiFailure{kWmiInvalidReply};
        return std::string(static_cast<const char*>(iov[1].buffer.value), iov[1].buffer.length);
    }

private:
    void Begin(const TWmiLogon& logon, const CDeadline& deadline) {
        OM_uint32 minor = 0;
        const std::string service = "HTTP@" + logon.host;
        gss_buffer_desc serviceName = BufferOf(service);
        if (gss_import_name(&minor, &serviceName, GSS_C_NT_HOSTBASED_SERVICE, &m_target) != GSS_S_COMPLETE)
            throw TWmiFailure{kWmiInvalidParameter};
        if (logon.account.empty()) {
            m_mech = &kSpnegoMech;
            return;
        }
        // The account logs on with NTLM, which takes "DOMAIN\user" as it stands.
        m_ntlm = true;
        m_mech = &kNtlmMech;
        gss_name_t user = GSS_C_NO_NAME;
        gss_buffer_desc userName = BufferOf(logon.account);
        if (gss_import_name(&minor, &userName, GSS_C_NT_USER_NAME, &user) != GSS_S_COMPLETE)
            throw TWmiFailure{kWmiInvalidParameter};
        const auto releaseUser = qScopeGuard([&] { gss_release_name(&minor, &user); });
        gss_OID_set_desc mechs{1, &kNtlmMech};
        gss_buffer_desc password = BufferOf(logon.password);
        CLogonStep step(deadline);
        const OM_uint32 major = gss_acquire_cred_with_password(&minor, user, &password, GSS_C_INDEFINITE, &mechs,
                                                               GSS_C_INITIATE, &m_credential, nullptr, nullptr);
        step.Done();
        if (major != GSS_S_COMPLETE)
            throw TWmiFailure{kWmiAccessDenied};
    }

    void Release() {
        OM_uint32 minor = 0;
        if (m_context != GSS_C_NO_CONTEXT)
            gss_delete_sec_context(&minor, &m_context, GSS_C_NO_BUFFER);
        if (m_credential != GSS_C_NO_CREDENTIAL)
            gss_release_cred(&minor, &m_credential);
        if (m_target != GSS_C_NO_NAME)
            gss_release_name(&minor, &m_target);
    }

    static constexpr size_t kNtlmSignature = 16;

    static std::string Framed(std::string_view signature, std::string_view text) {
        std::string out(4, '\0');
        for (int i = 0; i < 4; ++i)
            out[i] = char(signature.size() >> (8 * i) & 0xFF);
        return out.append(signature).append(text);
    }

    gss_name_t m_target = GSS_C_NO_NAME;
    gss_cred_id_t m_credential = GSS_C_NO_CREDENTIAL;
    gss_ctx_id_t m_context = GSS_C_NO_CONTEXT;
    gss_OID m_mech = GSS_C_NO_OID;
    bool m_ntlm = false;
    bool m_complete = false;
};

/// What an Enumerate or a Pull answered.
struct TEnumeration {
    std::string context;
    std::vector<CWmiObject> items;
    bool end = false;
};

uint32_t ParseCode(QStringView text) {
    bool ok = false;
    const qulonglong code = text.trimmed().toULongLong(&ok, 0);
    return ok && code <= 0xFFFFFFFF ? static_cast<uint32_t>(code) : 0;
}

/// Reads a fault to its end; the code of the WMI error comes before the WS-Management one.
[[noreturn]] void ThrowFault(QXmlStreamReader& reader) {
    uint32_t wsman = 0, wmi = 0;
    while (!reader.atEnd() && !(reader.readNext() == QXmlStreamReader::EndElement && reader.name() == u"Fault")) {
        if (!reader.isStartElement())
            continue;
        if (reader.name() == u"WSManFault")
            wsman = ParseCode(reader.attributes().value("Code"));
        else if (reader.name().compare(u"error_Code", Qt::CaseInsensitive) == 0)
            wmi = ParseCode(reader.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    throw TWmiFailure{wmi ? wmi : wsman ? wsman : kWmiFailed};
}

void ReadItems(QXmlStreamReader& reader, std::vector<CWmiObject>& items) {
    while (reader.readNextStartElement()) {
        CWmiObject& object = items.emplace_back();
        while (reader.readNextStartElement()) {
            std::string name = reader.name().toString().toStdString();
            const bool nil = reader.attributes().value("http://www.w3.org/2001/XMLSchema-instance", "nil") == u"true";
            const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            object.Add(std::move(name), nil ? std::nullopt : std::optional(text.toStdString()));
        }
    }
}

TEnumeration ParseEnumeration(std::string_view xml) {
    QXmlStreamReader reader(QByteArray::fromRawData(xml.data(), qsizetype(xml.size())));
    TEnumeration result;
    bool answered = false;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = reader.name();
        if (name == u"Fault")
            ThrowFault(reader);
        else if (name == u"EnumerateResponse" || name == u"PullResponse")
            answered = true;
        else if (answered && name == u"EnumerationContext")
            result.context = reader.readElementText().trimmed().toStdString();
        else if (answered && name == u"Items")
            ReadItems(reader, result.items);
        else if (answered && name == u"EndOfSequence")
            result.end = true;
    }
    if (reader.hasError() || !answered || (!result.end && result.context.empty()))
        throw TWmiFailure{kWmiInvalidReply};
    return result;
}

void CheckAnswer(std::string_view xml) {
    QXmlStreamReader reader(QByteArray::fromRawData(xml.data(), qsizetype(xml.size())));
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"Fault")
            ThrowFault(reader);
    if (reader.hasError())
        throw TWmiFailure{kWmiInvalidReply};
}

std::string Base64(std::string_view bytes) {
    return QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())).toBase64().toStdString();
}

/// The token of a "Negotiate" challenge among the header values; nullopt when there is none.
std::optional<std::string> NegotiateToken(const std::vector<std::string>& values) {
    for (const std::string& value : values) {
        if (!StartsNoCase(value, "Negotiate"))
            continue;
        const auto token = QByteArray::fromStdString(value.substr(9)).trimmed();
        return QByteArray::fromBase64(token).toStdString();
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> CWmiObject::Get(std::string_view name) const {
    for (const auto& [key, value] : m_properties)
        if (EqualNoCase(key, name))
            return value;
    return std::nullopt;
}

bool CWmiObject::Has(std::string_view name) const {
    return std::ranges::any_of(m_properties, [&](const auto& property) { return EqualNoCase(property.first, name); });
}

std::string WqlString(std::string_view text) {
    std::string out = "'";
    for (const char c : text) {
        if (c == '\'' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "'";
}

QString WmiErrorText(uint32_t code) {
    switch (code) {
    case kWmiAccessDenied:
        return QCoreApplication::translate("Wmi", "Access is denied.");
    case kWmiInvalidParameter:
        return QCoreApplication::translate("Wmi", "The parameter is incorrect.");
    case kWmiUnreachable:
        return QCoreApplication::translate("Wmi", "The RPC server is unavailable.");
    case kWmiFailed:
        return QCoreApplication::translate("Wmi", "Generic failure.");
    case kWmiNotFound:
        return QCoreApplication::translate("Wmi", "Not found.");
    case kWmiInvalidClass:
        return QCoreApplication::translate("Wmi", "Invalid class.");
    case kWmiInvalidQuery:
        return QCoreApplication::translate("Wmi", "Invalid query.");
    case kWmiTimedOut:
        return QCoreApplication::translate("Wmi", "The operation timed out.");
    case kWmiInvalidReply:
        return QCoreApplication::translate("Wmi", "The server returned an invalid or unrecognized response.");
    case 0x80041003:
        return QCoreApplication::translate("Wmi", "Access denied.");
    case 0x80041008:
        return QCoreApplication::translate("Wmi", "Invalid parameter.");
    case 0x8004100E:
        return QCoreApplication::translate("Wmi", "Invalid namespace.");
    case 0x80041011:
        return QCoreApplication::translate("Wmi", "Property not found.");
    case 0x80041013:
        return QCoreApplication::translate("Wmi", "Provider load failure.");
    case 0x80041032:
        return QCoreApplication::translate("Wmi", "Call cancelled.");
    case 0x800007D6:
        return QCoreApplication::translate("Wmi",
                                           "The counter did not move between the two samples, so it has no value.");
    case 0x80338012:
        return QCoreApplication::translate("Wmi",
                                           "The client cannot connect to the destination specified in the request.");
    default:
        return {};
    }
}

/// A host name or address, which goes into the URL as it stands.
bool IsHostName(std::string_view host) {
    return !host.empty() && std::ranges::all_of(host, [](char c) {
        return std::isalnum(uint8_t(c)) || c == '.' || c == '-' || c == '_' || c == ':';
    });
}

/// Where a host text leads: the host, and the namespace with "/" between its parts.
struct TWmiPlace {
    std::string host;
    std::string namespacePath = "root/cimv2";
};

/// The host "." is this machine.
std::string HostOf(std::string_view text) {
    return text == "." ? "localhost" : std::string(text);
}

/// A text that begins with a backslash is a whole namespace path, "\\host" or "\\host\root\cimv2"; any other is a
/// host, in root\cimv2.
TWmiPlace PlaceOf(std::string_view text) {
    if (!text.starts_with('\\'))
        return {HostOf(text)};
    text.remove_prefix(std::min(text.find_first_not_of('\\'), text.size()));
    const size_t end = std::min(text.find('\\'), text.size());
    TWmiPlace place{HostOf(text.substr(0, end))};
    if (end + 1 < text.size()) {
        place.namespacePath = text.substr(end + 1);
        std::ranges::replace(place.namespacePath, '\\', '/');
    }
    return place;
}

/// Names of letters, digits and "_", parted by single slashes.
bool IsNamespacePath(std::string_view path) {
    return !path.empty() && !path.starts_with('/') && !path.ends_with('/') &&
           path.find("//") == std::string_view::npos &&
           std::ranges::all_of(path, [](char c) { return std::isalnum(uint8_t(c)) || c == '_' || c == '/'; });
}

/// One logged-on HTTP connection to the host.
class CWmiConnection::CSession {
public:
    CSession(const TWmiLogon& logon, const CDeadline& deadline) : CSession(PlaceOf(logon.host), logon, deadline) {}

    /// Sends a sealed request and returns the opened answer.
    std::string Exchange(std::string_view action, std::string_view body, const CDeadline& deadline) {
        const auto timeout = std::max<int64_t>(deadline.Remaining().count(), 1);
        const std::string envelope = fmt::format(
            R"(<s:Envelope xmlns:s="http://www.w3.org/2003/05/soap-envelope" )"
            R"(xmlns:a="http://schemas.xmlsoap.org/ws/2004/08/addressing" )"
            R"(xmlns:n="http://schemas.xmlsoap.org/ws/2004/09/enumeration" )"
            R"(xmlns:w="http://schemas.dmtf.org/wbem/wsman/1/wsman.xsd"><s:Header>)"
            R"(<a:To>{}</a:To>)"
            R"(<w:ResourceURI s:mustUnderstand="true">{}</w:ResourceURI>)"
            R"(<a:ReplyTo><a:Address s:mustUnderstand="true">http://schemas.xmlsoap.org/ws/2004/08/addressing/role/anonymous</a:Address></a:ReplyTo>)"
            R"(<a:Action s:mustUnderstand="true">http://schemas.xmlsoap.org/ws/2004/09/enumeration/{}</a:Action>)"
            R"(<w:MaxEnvelopeSize s:mustUnderstand="true">512000</w:MaxEnvelopeSize>)"
            R"(<a:MessageID>uuid:{}</a:MessageID>)"
            R"(<w:OperationTimeout>PT{}.{:03}S</w:OperationTimeout>)"
            R"(</s:Header><s:Body>{}</s:Body></s:Envelope>)",
            XmlEscaped(m_url), m_resource, action, QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(),
            timeout / 1000, timeout % 1000, body);

        std::string sealed = fmt::format("--{0}\r\n\tContent-Type: {1}\r\n"
                                         "\tOriginalContent: type=application/soap+xml;charset=UTF-8;Length={2}\r\n"
                                         "--{0}\r\n\tContent-Type: application/octet-stream\r\n",
                                         kBoundary, kEncryptedType, envelope.size());
        sealed += m_gss.Seal(envelope);
        sealed += fmt::format("--{}--\r\n", kBoundary);
        const THttpReply reply =
            Post({{"Content-Type",
                   fmt::format(R"(multipart/encrypted;protocol="{}";boundary="{}")", kEncryptedType, kBoundary)}},
                 std::move(sealed), deadline);
        if (reply.status == 401)
            throw TWmiFailure{kWmiAccessDenied, true};
        if (reply.status != 200 && reply.status != 400 && reply.status != 500)
            throw TWmiFailure{kWmiInvalidReply};
        return Opened(reply);
    }

private:
    CSession(const TWmiPlace& place, const TWmiLogon& logon, const CDeadline& deadline)
        : m_gss(Checked(place, logon), deadline),
          m_url(fmt::format("http://{}:{}/wsman",
                            place.host.find(':') == std::string::npos ? place.host : "[" + place.host + "]",
                            logon.port)),
          m_resource(fmt::format("http://schemas.microsoft.com/wbem/wsman/1/wmi/{}/*", place.namespacePath)) {
        std::string input;
        for (int leg = 0; leg < kMaxLegs && !m_gss.IsComplete(); ++leg) {
            std::string token;
            try {
                token = m_gss.Step(input, deadline);
            } catch (const TWmiFailure&) {
                // A logon that cannot even start, as without a ticket, is the host's refusal only when the host is
                // there to refuse it: a host that does not answer is unreachable.
                if (leg == 0)
                    Post({}, {}, deadline);
                throw;
            }
            if (token.empty())
                break;
            THttpReply reply = Post({{"Authorization", "Negotiate " + Base64(token)}}, {}, deadline);
            const std::optional<std::string> answer = NegotiateToken(reply.Headers("WWW-Authenticate"));
            if (reply.status == 200) {
                if (answer && !answer->empty() && !m_gss.IsComplete())
                    m_gss.Step(*answer, deadline);
                if (!m_gss.IsComplete())
                    throw TWmiFailure{kWmiAccessDenied};
                return;
            }
            if (reply.status != 401 || !answer || answer->empty() || m_gss.IsComplete())
                throw TWmiFailure{reply.status == 401 ? kWmiAccessDenied : kWmiInvalidReply};
            input = *answer;
        }
        throw TWmiFailure{kWmiAccessDenied};
    }

    /// The logon with the host of the place.
    static TWmiLogon Checked(const TWmiPlace& place, TWmiLogon logon) {
        if (!IsHostName(place.host) || !IsNamespacePath(place.namespacePath))
            throw TWmiFailure{kWmiInvalidParameter};
        logon.host = place.host;
        return logon;
    }

    THttpReply Post(std::vector<TNamedValue> headers, std::string body, const CDeadline& deadline) {
        THttpRequest request{.url = m_url, .method = "POST", .headers = std::move(headers), .body = std::move(body)};
        request.sizeLimit = kMaxReply;
        return m_http.Perform(request, deadline);
    }

    /// The text of a sealed answer. An answer in the clear is refused: it cannot have come from the logon.
    std::string Opened(const THttpReply& reply) {
        const std::vector<std::string> types = reply.Headers("Content-Type");
        if (types.empty() || !StartsNoCase(types.front(), "multipart/encrypted"))
            throw TWmiFailure{kWmiInvalidReply};
        const std::string_view body = reply.body;
        constexpr std::string_view kLength = "Length=";
        const size_t lengthAt = body.find(kLength);
        constexpr std::string_view kOctets = "application/octet-stream\r\n";
        const size_t octetsAt = body.find(kOctets);
        if (lengthAt == std::string_view::npos || octetsAt == std::string_view::npos)
            throw TWmiFailure{kWmiInvalidReply};
        size_t length = 0;
        const char* digits = body.data() + lengthAt + kLength.size();
        const auto [end, error] = std::from_chars(digits, body.data() + body.size(), length);
        if (error != std::errc() || end == digits)
            throw TWmiFailure{kWmiInvalidReply};
        return m_gss.Open(body.substr(octetsAt + kOctets.size()), length);
    }

    CGssContext m_gss;
    CHttpClient m_http;
    std::string m_url;
    std::string m_resource; ///< the namespace's classes, as WS-Management names them
};

CWmiConnection::CWmiConnection() = default;
CWmiConnection::~CWmiConnection() = default;

namespace {

/// Runs an operation and turns what goes wrong into the last error. A broken connection is dropped.
template <typename TOperation>
bool Guarded(uint32_t& lastError, bool connecting, TOperation&& operation) {
    try {
        operation();
        lastError = kWmiOk;
        return true;
    } catch (const TWmiFailure& failure) {
        lastError = failure.code;
    } catch (const CSystemError& error) {
        if (error.Code() == kErrorInvalidReply || error.Code() == kErrorReplyTooLarge)
            lastError = kWmiInvalidReply;
        else if (!connecting && (error.Code() == kErrorTimeout || error.Code() == kErrorAborted))
            lastError = kWmiTimedOut;
        else
            lastError = kWmiUnreachable;
    }
    return false;
}

} // namespace

bool CWmiConnection::Connect(const TWmiLogon& logon, const CDeadline& deadline) {
    m_session.reset();
    m_logon = logon;
    return Guarded(m_lastError, true, [&] { m_session = std::make_unique<CSession>(logon, deadline); });
}

void CWmiConnection::Disconnect() {
    m_session.reset();
    m_logon = {};
}

bool CWmiConnection::ExecQuery(std::string_view wql, const TWmiSink& sink, const CDeadline& deadline) {
    if (!m_session) {
        m_lastError = kWmiUnreachable;
        return false;
    }
    bool broken = true;
    const bool done = Guarded(m_lastError, false, [&] {
        const std::string filter = fmt::format(
            R"(<n:Enumerate><w:OptimizeEnumeration/><w:MaxElements>{}</w:MaxElements>)"
            R"(<w:Filter Dialect="http://schemas.microsoft.com/wbem/wsman/1/WQL">{}</w:Filter></n:Enumerate>)",
            kMaxElements, XmlEscaped(wql));
        // A fault of the host leaves the connection as it was.
        try {
            std::string answer;
            try {
                answer = m_session->Exchange("Enumerate", filter, deadline);
            } catch (const TWmiFailure& failure) {
                // A host that has forgotten the logon, or a connection that was dropped, gets one new logon.
                if (!failure.stale)
                    throw;
                m_session.reset();
                m_session = std::make_unique<CSession>(m_logon, deadline);
                answer = m_session->Exchange("Enumerate", filter, deadline);
            }
            TEnumeration page = ParseEnumeration(answer);
            for (;;) {
                for (const CWmiObject& object : page.items) {
                    if (!sink(object)) {
                        if (!page.end)
                            CheckAnswer(m_session->Exchange(
                                "Release",
                                fmt::format("<n:Release><n:EnumerationContext>{}</n:EnumerationContext></n:Release>",
                                            XmlEscaped(page.context)),
                                deadline));
                        broken = false;
                        return;
                    }
                }
                if (page.end)
                    break;
                page = ParseEnumeration(
                    m_session->Exchange("Pull",
                                        fmt::format("<n:Pull><n:EnumerationContext>{}</n:EnumerationContext>"
                                                    "<n:MaxElements>{}</n:MaxElements></n:Pull>",
                                                    XmlEscaped(page.context), kMaxElements),
                                        deadline));
            }
            broken = false;
        } catch (const TWmiFailure& failure) {
            broken = failure.code == kWmiInvalidReply || failure.code == kWmiAccessDenied;
            throw;
        }
    });
    if (!done && broken)
        m_session.reset();
    return done;
}
