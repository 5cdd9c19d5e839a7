#pragma once

#include "support/Server.h"

/// nginx, serving the subfolder "www", which begins with an index.html that says "Welcome".
class CNginx : public CServer {
public:
    /// `directives` go into its server block; `moreServers` beside it.
    explicit CNginx(int port = 80, std::string_view directives = {}, std::string_view moreServers = {});

    std::string Url(std::string_view path = "/") const;

    /// After Stop.
    void Restart();

private:
    int m_port;
};

/// A certificate authority for the TLS servers of a test.
class CTestAuthority {
public:
    CTestAuthority();

    /// Makes this process and its children trust it.
    void Trust() const;

    /// Its own certificate, in PEM.
    std::filesystem::path Certificate() const { return m_folder / "ca.pem"; }

    /// nginx's directives for a new certificate, e.g. for "IP:127.0.0.1". Negative days make an expired one.
    std::string Issue(const std::string& altName, int days = 2);

private:
    CTemporaryFolder m_folder;
    int m_issued = 0;
};
