#pragma once

#include "platform/Deadline.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The status codes of a Windows host, as it reports them. The probes show them as their reply codes.
enum WmiStatus : uint32_t {
    kWmiOk = 0,
    kWmiAccessDenied = 0x80070005, ///< the host refused the logon
    kWmiInvalidParameter = 0x80070057,
    kWmiUnreachable = 0x800706BA, ///< nothing answers at the host's address
    kWmiFailed = 0x80041001,
    kWmiNotFound = 0x80041002,
    kWmiInvalidClass = 0x80041010,
    kWmiInvalidQuery = 0x80041017,
    kWmiTimedOut = 0x80072EE2,     ///< the host went silent once it was connected
    kWmiInvalidReply = 0x80072F78, ///< the host's answer was broken, too large or not sealed
};

/// The description of a status code in the language of this run; empty for a code that we don't know.
QString WmiErrorText(uint32_t code);

/// One instance of a class, its properties as texts. A null property has no text.
class CWmiObject {
public:
    void Add(std::string name, std::optional<std::string> value) {
        m_properties.emplace_back(std::move(name), std::move(value));
    }

    /// The property of that name in any case; nullopt when it is null or missing.
    std::optional<std::string> Get(std::string_view name) const;
    bool Has(std::string_view name) const;

    const std::vector<std::pair<std::string, std::optional<std::string>>>& Properties() const { return m_properties; }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_properties;
};

/// Where a host is and whom to log on as.
struct TWmiLogon {
    std::string host;    ///< a host, or a namespace path "\\host" or "\\host\root\cimv2"
    std::string account; ///< "user" or "DOMAIN\user"; empty logs on with the default Kerberos ticket
    std::string password;
    int port = 5985;
};

/// The text as a WQL string literal: in single quotes, with its quotes and backslashes escaped.
std::string WqlString(std::string_view text);

/// Takes the instances of a query one by one; returning false ends the query.
using TWmiSink = std::function<bool(const CWmiObject&)>;

/// A logon at the WS-Management service of a Windows host, over one kept HTTP connection. The logon is Negotiate
/// (NTLM with an account, else Kerberos), and every message after it is sealed with the logon's keys, so that
/// neither the password nor a query goes over the wire in the clear. The operations report failure by false, with
/// the host's status code as the last error; nothing outlasts the deadline given. One thread at a time.
class CWmiConnection {
public:
    CWmiConnection();
    ~CWmiConnection();

    bool Connect(const TWmiLogon& logon, const CDeadline& deadline);
    void Disconnect();
    bool IsConnected() const { return m_session != nullptr; }
    uint32_t GetLastError() const { return m_lastError; }

    /// Runs a WQL query in the namespace of the host text (root\cimv2 unless it names another) and hands each instance
    /// to the sink, until the results end or the sink says no more. A failure after the first instances still reports
    /// false.
    bool ExecQuery(std::string_view wql, const TWmiSink& sink, const CDeadline& deadline);

private:
    class CSession;

    std::unique_ptr<CSession> m_session;
    TWmiLogon m_logon;
    uint32_t m_lastError = kWmiOk;
};
