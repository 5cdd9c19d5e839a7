#pragma once

#include "support/Server.h"

/// A stand-in for a Windows host's WS-Management service on port 5985 of 127.0.0.1, which knows the account
/// CORP\monitor with the password kWmiPassword. `data` is what it answers (tests/support/WmiHost.py tells the
/// form); every request and answer that crossed the wire is kept.
class CWmiHost : public CServer {
public:
    static constexpr const char* kAccount = "CORP\\monitor";
    static constexpr const char* kPassword = "Wh1te-Rabbit";

    explicit CWmiHost(const std::string& data = "{}");

    /// What it answers from now on.
    void SetData(const std::string& data) const;
    void Restart();

    /// Restarts it so that it also accepts Kerberos logons to the service whose key the keytab holds.
    void AcceptKerberos(const std::string& keytab);

    /// The mechanism of every logon that it accepted, "kerberos" or "ntlm", one a line.
    std::string Logons() const;

    /// The bytes that crossed the wire so far.
    std::string Capture() const;

    /// The actions of the requests that it opened, one a line.
    std::string Actions() const;

private:
    std::string m_keytab;
};
