#pragma once

#include "base/NamedValues.h"
#include "platform/Deadline.h"
#include "platform/Errors.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct THttpLogin {
    std::string user;
    std::string password;
};

struct THttpRequest {
    std::string url; ///< http or https
    std::string method = "GET";
    std::vector<TNamedValue> headers;
    std::string body;
    std::optional<THttpLogin> login;

    /// "host:port". Empty is a direct connection; nothing takes the proxy that the environment names.
    std::optional<std::string> proxy = "";
    std::optional<THttpLogin> proxyLogin;

    /// Connects to this host in place of the URL's, which is still the name that is asked for and verified.
    std::string connectTo;

    bool http10 = false;
    bool followRedirects = false;
    size_t sizeLimit = 16 << 20;

    /// Takes the body piece by piece, in place of THttpReply::body. What it throws ends the request.
    std::function<void(std::string_view piece)> onBody;

    /// The SHA-256 fingerprints of certificates that pass although they cannot be verified.
    std::vector<std::string> acceptedCertificates;
};

struct THttpReply {
    int status = 0;
    std::string head; ///< the status line and the header lines, with their line ends and the empty line
    std::string body;

    /// The values of the header lines of that name, in their order.
    std::vector<std::string> Headers(std::string_view name) const;
};

/// A server's certificate did not pass, and nothing was sent to it.
class CCertificateError : public CSystemError {
public:
    CCertificateError(int code, std::string fingerprint)
        : CSystemError(code, "verify"), m_fingerprint(std::move(fingerprint)) {}

    const std::string& Fingerprint() const { return m_fingerprint; }

private:
    std::string m_fingerprint;
};

/// HTTP and HTTPS through libcurl. It keeps its connection from one request to the next. Certificates are
/// verified against the system's authorities (or SSL_CERT_FILE and SSL_CERT_DIR), which are read again whenever
/// they have changed.
class CHttpClient {
public:
    CHttpClient();
    ~CHttpClient();

    /// Any status is a reply. Throws a CSystemError when there is none, or it is cut short or too large.
    THttpReply Perform(const THttpRequest& request, const CDeadline& deadline);

private:
    class CTransfer;

    std::unique_ptr<void, void (*)(void*)> m_connections;
};
