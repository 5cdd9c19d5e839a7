#include "probes/network/ldap/LdapConnection.h"

#include "platform/Errors.h"
#include "platform/EventSocket.h"

#include <fcntl.h>
#include <ldap.h>
#include <openldap.h>

namespace {

constexpr int kClientErrorBase = 0x50;

void Check(int result) {
    if (result != LDAP_SUCCESS)
        throw TLdapError{result < 0 ? kClientErrorBase - result : result};
}

auto WithErrorAs(int code, const auto& action) {
    try {
        return action();
    } catch (const CSystemError& error) {
        if (error.Code() == kErrorAborted)
            throw;
        throw TLdapError{code};
    }
}

} // namespace

// The socket is ours and never blocks, since libldap's own waits can be neither bounded as a whole nor stopped.
CLdapConnection::CLdapConnection(const std::string& host, int port, std::chrono::milliseconds timeout)
    : m_timeout(timeout), m_handle(nullptr, [](LDAP* handle) { ldap_unbind_ext(handle, nullptr, nullptr); }) {
    CEventSocket socket(timeout);
    WithErrorAs(TLdapError::kServerDown, [&] { socket.Connect(host, port); });
    m_socket = fcntl(socket.Detach().Get(), F_DUPFD_CLOEXEC, 0);

    LDAP* handle = nullptr;
    Check(ldap_init_fd(m_socket, LDAP_PROTO_TCP, nullptr, &handle));
    m_handle.reset(handle);

    const int version = LDAP_VERSION3;
    Check(ldap_set_option(handle, LDAP_OPT_PROTOCOL_VERSION, &version));
    Check(ldap_set_option(handle, LDAP_OPT_REFERRALS, LDAP_OPT_OFF));
    Sockbuf* buffer = nullptr;
    Check(ldap_get_option(handle, LDAP_OPT_SOCKBUF, &buffer));
    ber_len_t limit = CEventSocket::kDefaultReplyLimit;
    ber_sockbuf_ctrl(buffer, LBER_SB_OPT_SET_MAX_INCOMING, &limit);
}

void CLdapConnection::Bind(const std::string& dn, std::string password) {
    berval credentials{password.size(), password.data()};
    int request = 0;
    Check(ldap_sasl_bind(m_handle.get(), dn.c_str(), LDAP_SASL_SIMPLE, &credentials, nullptr, nullptr, &request));
    CheckResult(NextMessage(request, CDeadline(m_timeout)));
}

std::optional<LdapEntry> CLdapConnection::Search(const std::string& base, bool subtree, const std::string& filter) {
    int request = 0;
    Check(ldap_search_ext(m_handle.get(), base.c_str(), subtree ? LDAP_SCOPE_SUBTREE : LDAP_SCOPE_ONELEVEL,
                          filter.empty() ? nullptr : filter.c_str(), nullptr, 0, nullptr, nullptr, nullptr, 0,
                          &request));
    std::optional<LdapEntry> first;
    for (const CDeadline deadline(m_timeout);;) {
        const Message message = NextMessage(request, deadline);
        if (ldap_msgtype(message.get()) == LDAP_RES_SEARCH_RESULT) {
            CheckResult(message);
            return first;
        }
        if (!first && ldap_msgtype(message.get()) == LDAP_RES_SEARCH_ENTRY)
            first = ReadEntry(message);
    }
}

CLdapConnection::Message CLdapConnection::NextMessage(int request, const CDeadline& deadline) {
    for (;;) {
        WithErrorAs(TLdapError::kTimeout, [&] { deadline.Wait(m_socket, POLLIN); });
        timeval noWait{};
        LDAPMessage* message = nullptr;
        const int type = ldap_result(m_handle.get(), request, LDAP_MSG_ONE, &noWait, &message);
        if (type > 0)
            return {message, ldap_msgfree};
        if (int error = LDAP_SERVER_DOWN; type < 0) {
            ldap_get_option(m_handle.get(), LDAP_OPT_RESULT_CODE, &error);
            Check(error == LDAP_SUCCESS ? LDAP_SERVER_DOWN : error);
        }
    }
}

void CLdapConnection::CheckResult(const Message& message) {
    int result = 0;
    Check(ldap_parse_result(m_handle.get(), message.get(), &result, nullptr, nullptr, nullptr, nullptr, 0));
    Check(result);
}

LdapEntry CLdapConnection::ReadEntry(const Message& message) {
    LdapEntry entry;
    BerElement* position = nullptr;
    for (char* name = ldap_first_attribute(m_handle.get(), message.get(), &position); name;
         name = ldap_next_attribute(m_handle.get(), message.get(), position)) {
        berval** values = ldap_get_values_len(m_handle.get(), message.get(), name);
        const bool empty = !values || !values[0] || values[0]->bv_len == 0;
        entry.emplace(name, empty ? "NULL" : std::string(values[0]->bv_val, values[0]->bv_len));
        ldap_value_free_len(values);
        ldap_memfree(name);
    }
    ber_free(position, 0);
    return entry;
}
