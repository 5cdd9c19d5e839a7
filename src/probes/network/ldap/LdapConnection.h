#pragma once

#include "base/Text.h"
#include "platform/Deadline.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

struct ldap;
struct ldapmsg;

/// An LDAP result code other than success. The client's own failures count from 0x51.
struct TLdapError {
    static constexpr int kServerDown = 0x51;
    static constexpr int kTimeout = 0x55;

    int code;

    bool IsNoAnswer() const { return code == kServerDown || code == kTimeout; }
    QString Text() const;
};

/// The first value of each attribute of an entry.
using LdapEntry = std::map<std::string, std::string, TLessNoCase>;

/// A connection to a directory server. The time-out bounds each request with its whole reply. Failures throw
/// a TLdapError, and a stop throws a CSystemError.
class CLdapConnection {
public:
    CLdapConnection(const std::string& host, int port, std::chrono::milliseconds timeout);

    void Bind(const std::string& dn, std::string password);

    /// The first entry found.
    std::optional<LdapEntry> Search(const std::string& base, bool subtree, const std::string& filter);

private:
    using Message = std::unique_ptr<ldapmsg, int (*)(ldapmsg*)>;

    Message NextMessage(int request, const CDeadline& deadline);
    void CheckResult(const Message& message);
    LdapEntry ReadEntry(const Message& message);

    std::chrono::milliseconds m_timeout;
    int m_socket = -1;
    std::unique_ptr<ldap, void (*)(ldap*)> m_handle;
};
