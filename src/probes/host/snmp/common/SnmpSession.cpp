#include "probes/host/snmp/common/SnmpSession.h"

#include "base/Text.h"
#include "platform/Address.h"
#include "platform/Errors.h"
#include "platform/StopSignal.h"

#include <QCoreApplication>

#include <arpa/inet.h>
#include <net-snmp/library/large_fd_set.h>
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <poll.h>

#include <charconv>
#include <mutex>

namespace {

constexpr size_t kMaxOidParts = 128;
constexpr int kAgentPort = 161;
constexpr auto kIdleWait = std::chrono::milliseconds(1000);

std::string Hex(const u_char* bytes, size_t length) {
    std::string text;
    for (size_t i = 0; i < length; ++i)
        text += fmt::format("{}{:02X}", i ? " " : "", bytes[i]);
    return text;
}

/// Values as plain text: numbers in decimal, strings as the agent's bytes, never with type names or quotes.
std::string FormatValue(const netsnmp_variable_list& variable) {
    switch (variable.type) {
    case ASN_INTEGER:
        return std::to_string(*variable.val.integer);
    case ASN_COUNTER:
    case ASN_GAUGE:
    case ASN_TIMETICKS:
        return std::to_string(static_cast<uint32_t>(*variable.val.integer));
    case ASN_COUNTER64:
        return std::to_string((static_cast<uint64_t>(variable.val.counter64->high) << 32) |
                              variable.val.counter64->low);
    case ASN_OCTET_STR: {
        // Texts as they are; addresses and other binary strings in hexadecimal.
        const std::string text(reinterpret_cast<const char*>(variable.val.string), variable.val_len);
        const bool binary = std::ranges::any_of(
            text, [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n'; });
        return binary || ToValidUtf8(text) != text ? Hex(variable.val.string, variable.val_len) : text;
    }
    case ASN_IPADDRESS:
        if (variable.val_len == 4)
            return fmt::format("{}.{}.{}.{}", variable.val.string[0], variable.val.string[1], variable.val.string[2],
                               variable.val.string[3]);
        return Hex(variable.val.string, variable.val_len);
    case ASN_OBJECT_ID: {
        std::vector<uint32_t> parts(variable.val.objid, variable.val.objid + variable.val_len / sizeof(oid));
        return COid(std::move(parts)).ToString();
    }
    case ASN_BIT_STR:
    case ASN_OPAQUE:
        return Hex(variable.val.string, variable.val_len);
    default:
        return {};
    }
}

} // namespace

std::optional<COid> COid::Parse(std::string_view text) {
    if (text.starts_with('.'))
        text.remove_prefix(1);
    std::vector<uint32_t> parts;
    while (!text.empty() && parts.size() < kMaxOidParts) {
        uint32_t part = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), part);
        if (error != std::errc() || end == text.data())
            return std::nullopt;
        parts.push_back(part);
        text.remove_prefix(end - text.data());
        if (!text.empty() && (text.front() != '.' || text.size() == 1))
            return std::nullopt;
        if (!text.empty())
            text.remove_prefix(1);
    }
    if (parts.empty() || !text.empty())
        return std::nullopt;
    return COid(std::move(parts));
}

std::string COid::ToString() const {
    std::string text;
    for (const uint32_t part : m_parts)
        text += (text.empty() ? "" : ".") + std::to_string(part);
    return text;
}

bool COid::StartsWith(const COid& base) const {
    return m_parts.size() >= base.m_parts.size() &&
           std::equal(base.m_parts.begin(), base.m_parts.end(), m_parts.begin());
}

std::string TSnmpBinding::RowIndex() const {
    return oid.substr(oid.rfind('.') + 1);
}

std::optional<std::string> PeerName(const std::string& host) {
    in6_addr ipv6{};
    if (inet_pton(AF_INET6, host.c_str(), &ipv6) == 1)
        return fmt::format("udp6:[{}]:{}", host, kAgentPort);
    try {
        return fmt::format("udp:{}:{}", ResolveHost(host, CDeadline(std::chrono::seconds(10))).ToString(), kAgentPort);
    } catch (const CSystemError&) {
        return std::nullopt;
    }
}

void StartSnmp() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Our sessions need no configuration files and no MIB modules; this only sets up the library.
        netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
        netsnmp_session session;
        snmp_sess_init(&session);
    });
}

std::string SnmpErrorText(int status) {
    switch (status) {
    case kSnmpAborted:
        return QCoreApplication::translate("Snmp", "The request was stopped.").toStdString();
    case kSnmpNotIncreasing:
        return QCoreApplication::translate("Snmp", "The agent answered with an identifier that does not increase.")
            .toStdString();
    case kSnmpTooManyRows:
        return QCoreApplication::translate("Snmp", "The agent's table has too many rows.").toStdString();
    default:
        return status > 0 ? snmp_errstring(status) : snmp_api_errstring(status);
    }
}

/// What the library's callback hands to the waiting request.
struct CSnmpSession::TState {
    void* handle = nullptr;
    std::string community;
    bool done = false;
    int status = kSnmpSuccess;
    netsnmp_pdu* answer = nullptr;

    static int OnAnswer(int operation, netsnmp_session* /*session*/, int /*request*/, netsnmp_pdu* pdu, void* magic) {
        auto& state = *static_cast<TState*>(magic);
        state.done = true;
        if (operation == NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE)
            state.answer = snmp_clone_pdu(pdu);
        else
            state.status = operation == NETSNMP_CALLBACK_OP_TIMED_OUT ? kSnmpTimedOut : SNMPERR_GENERR;
        return 1;
    }

    /// Waits for the answer while the library resends on its own time-out.
    int Wait() {
        const CStopSignal& stop = CurrentStop();
        const int socket = snmp_sess_transport(handle)->sock;
        while (!done) {
            int descriptors = 0;
            int block = 0;
            timeval left{};
            netsnmp_large_fd_set set;
            netsnmp_large_fd_set_init(&set, socket + 1);
            snmp_sess_select_info2(handle, &descriptors, &set, &left, &block);
            const auto wait =
                block ? kIdleWait : std::chrono::milliseconds(left.tv_sec * 1000 + (left.tv_usec + 999) / 1000);
            pollfd ready[] = {{socket, POLLIN, 0}, {stop.Descriptor(), POLLIN, 0}};
            const int count = poll(ready, 2, static_cast<int>(wait.count()));
            if (stop.IsRaised()) {
                netsnmp_large_fd_set_cleanup(&set);
                return kSnmpAborted;
            }
            if (count > 0 && ready[0].revents) {
                NETSNMP_LARGE_FD_ZERO(&set);
                NETSNMP_LARGE_FD_SET(socket, &set);
                snmp_sess_read2(handle, &set);
            } else if (count == 0) {
                snmp_sess_timeout(handle);
            }
            netsnmp_large_fd_set_cleanup(&set);
        }
        return status;
    }
};

CSnmpSession::CSnmpSession(const std::string& peer, const TSnmpTarget& target) : m_state(std::make_unique<TState>()) {
    StartSnmp();
    m_state->community = target.community;
    netsnmp_session session;
    snmp_sess_init(&session);
    session.peername = const_cast<char*>(peer.c_str());
    session.version = SNMP_VERSION_1;
    session.community = reinterpret_cast<u_char*>(m_state->community.data());
    session.community_len = m_state->community.size();
    session.retries = target.retries;
    session.timeout = std::chrono::duration_cast<std::chrono::microseconds>(target.timeout).count();
    session.callback = TState::OnAnswer;
    session.callback_magic = m_state.get();
    m_state->handle = snmp_sess_open(&session);
    if (!m_state->handle)
        m_status = session.s_snmp_errno ? session.s_snmp_errno : SNMPERR_GENERR;
}

CSnmpSession::~CSnmpSession() {
    if (m_state->handle)
        snmp_sess_close(m_state->handle);
}

int CSnmpSession::Request(int command, const COid& name, TSnmpBinding& binding, COid& answered) {
    if (m_status != kSnmpSuccess)
        return m_status;
    netsnmp_pdu* pdu = snmp_pdu_create(command);
    const std::vector<oid> parts(name.Parts().begin(), name.Parts().end());
    snmp_add_null_var(pdu, parts.data(), parts.size());

    m_state->done = false;
    m_state->status = kSnmpSuccess;
    if (!snmp_sess_send(m_state->handle, pdu)) {
        snmp_free_pdu(pdu);
        int system = 0;
        int library = 0;
        char* text = nullptr;
        snmp_sess_error(m_state->handle, &system, &library, &text);
        free(text); // NOLINT(cppcoreguidelines-no-malloc): the library's
        return library ? library : SNMPERR_GENERR;
    }
    const int status = m_state->Wait();
    const std::unique_ptr<netsnmp_pdu, decltype(&snmp_free_pdu)> answer(std::exchange(m_state->answer, nullptr),
                                                                        snmp_free_pdu);
    if (status != kSnmpSuccess)
        return status;
    if (!answer || answer->errstat != SNMP_ERR_NOERROR)
        return answer ? static_cast<int>(answer->errstat) : SNMPERR_GENERR;
    const netsnmp_variable_list* variable = answer->variables;
    if (!variable)
        return SNMPERR_GENERR;
    answered = COid(std::vector<uint32_t>(variable->name, variable->name + variable->name_length));
    binding = {answered.ToString(), FormatValue(*variable), variable->type};
    return kSnmpSuccess;
}

int CSnmpSession::Get(const COid& name, TSnmpBinding& binding) {
    COid answered;
    return Request(SNMP_MSG_GET, name, binding, answered);
}

int CSnmpSession::GetNext(const COid& name, TSnmpBinding& binding) {
    COid answered;
    return Request(SNMP_MSG_GETNEXT, name, binding, answered);
}

int CSnmpSession::Walk(const COid& base, const std::function<bool(const TSnmpBinding&)>& row) {
    // Version 1 has no bulk request: the walk goes on one GETNEXT at a time.
    COid current = base;
    for (size_t rows = 0;; ++rows) {
        TSnmpBinding binding;
        COid answered;
        if (const int status = Request(SNMP_MSG_GETNEXT, current, binding, answered); status != kSnmpSuccess)
            return status;
        if (binding.syntax == kSyntaxEndOfMibView || !answered.StartsWith(base))
            return kSnmpSuccess;
        if (!(current < answered))
            return kSnmpNotIncreasing;
        if (rows == kMaxWalkRows)
            return kSnmpTooManyRows;
        if (!row(binding))
            return kSnmpSuccess;
        current = std::move(answered);
    }
}
