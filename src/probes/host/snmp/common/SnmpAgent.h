#pragma once

#include "probes/host/snmp/common/SnmpSession.h"

#include <QCoreApplication>

/// A request that went wrong, with the poll status and the text that tell the user.
struct TSnmpFailure {
    int status;
    std::string message;
};

/// The community that settings without one stand for. It is the setting "snmp community" of the station's
/// profile, and "quimby" while that is not set.
std::string DefaultCommunity();

/// The requests of one poll or one window action, by the rules that every SNMP probe shares. Each throws a
/// TSnmpFailure: status 4 for an address that does not parse, status 2 for everything that the agent or the
/// library makes go wrong.
class CSnmpAgent {
    Q_DECLARE_TR_FUNCTIONS(Snmp)

public:
    /// Throws for an invalid address before anything is sent.
    explicit CSnmpAgent(const TSnmpTarget& target);

    /// The identifier is tried as it stands. An exception value is a failure.
    TSnmpBinding Get(const std::string& oid);

    /// The walk of a table or column, each binding handed to `row` with its full identifier.
    void Walk(const std::string& base, const std::function<void(const TSnmpBinding&)>& row);

    static std::string InvalidAddressText();
    static std::string InvalidOidText(const std::string& oid);

    /// "No such object", "No such instance", "End of MIB view", or nothing for a value.
    static std::string ExceptionText(int syntax);

private:
    COid ParseOid(const std::string& text) const;
    CSnmpSession& Session();
    [[noreturn]] static void Fail(int status);

    TSnmpTarget m_target;
    std::string m_peer;
    std::unique_ptr<CSnmpSession> m_session;
};
