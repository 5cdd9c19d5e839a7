#include "platform/HttpClient.h"

#include "base/Text.h"
#include "platform/Address.h"
#include "platform/EventSocket.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <mutex>

namespace {

constexpr long kMaxRedirects = 10;

constexpr std::pair<CURLcode, int> kCurlErrors[] = {
    {CURLE_UNSUPPORTED_PROTOCOL, kErrorInvalidReply},
    {CURLE_URL_MALFORMAT, kErrorInvalidUrl},
    {CURLE_COULDNT_RESOLVE_PROXY, kErrorUnknownHost},
    {CURLE_COULDNT_RESOLVE_HOST, kErrorUnknownHost},
    {CURLE_COULDNT_CONNECT, kErrorConnectionRefused},
    {CURLE_PARTIAL_FILE, kErrorPeerClosed},
    {CURLE_GOT_NOTHING, kErrorPeerClosed},
    {CURLE_OPERATION_TIMEDOUT, kErrorTimeout},
    {CURLE_SSL_CONNECT_ERROR, kErrorSecureChannel},
    {CURLE_PEER_FAILED_VERIFICATION, kErrorSecureChannel},
    {CURLE_SEND_ERROR, kErrorConnectionReset},
    {CURLE_RECV_ERROR, kErrorConnectionReset},
};

/// What the trust store was read from, as it stood then: a change to the files or to where they are
/// looked for makes it be read again.
struct TAuthoritySources {
    std::string file;
    std::string folder;
    std::vector<std::array<int64_t, 5>> stamps;

    bool operator==(const TAuthoritySources&) const = default;

    static TAuthoritySources Now() {
        TAuthoritySources sources;
        const char* file = getenv(X509_get_default_cert_file_env());
        const char* folder = getenv(X509_get_default_cert_dir_env());
        sources.file = file ? file : X509_get_default_cert_file();
        sources.folder = folder ? folder : X509_get_default_cert_dir();
        for (const std::string& path : {sources.file, sources.folder}) {
            struct stat status {};
            if (stat(path.c_str(), &status) != 0)
                status = {};
            sources.stamps.push_back({static_cast<int64_t>(status.st_ino), status.st_size, status.st_mtim.tv_sec,
                                      status.st_mtim.tv_nsec, status.st_ctim.tv_nsec});
        }
        return sources;
    }
};

/// Gives the context the authorities that the system trusts now; they are read again only when they have changed.
void UseAuthorities(SSL_CTX* context) {
    static std::mutex lock;
    static TAuthoritySources read;
    static std::unique_ptr<X509_STORE, void (*)(X509_STORE*)> store(nullptr, X509_STORE_free);
    const std::scoped_lock locked(lock);
    TAuthoritySources now = TAuthoritySources::Now();
    if (!store || now != read) {
        store.reset(X509_STORE_new());
        X509_STORE_set_default_paths(store.get());
        read = std::move(now);
    }
    // The context holds a reference of its own, so a store that is replaced lives on until its transfers end.
    SSL_CTX_set1_verify_cert_store(context, store.get());
}

/// Each poll makes a handshake of its own, and one over P-384 or P-521, which a system may put first, costs the
/// client several times one over X25519 or P-256; so those go first. Every other group of the library's own list
/// follows, so that a server that allows only one of them still gets it.
void PreferFastKeyExchanges(SSL_CTX* context) {
    SSL_CTX_set1_groups_list(context,
                             "X25519:P-256:X448:P-521:P-384:ffdhe2048:ffdhe3072:ffdhe4096:ffdhe6144:ffdhe8192");
}

std::string Fingerprint(const X509* certificate) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    X509_digest(certificate, EVP_sha256(), digest, &size);
    return fmt::format("{:02X}", fmt::join(digest, digest + size, ":"));
}

int CertificateError(int verifyResult) {
    if (verifyResult == X509_V_ERR_HOSTNAME_MISMATCH || verifyResult == X509_V_ERR_IP_ADDRESS_MISMATCH)
        return kErrorCertificateName;
    if (verifyResult == X509_V_ERR_CERT_HAS_EXPIRED || verifyResult == X509_V_ERR_CERT_NOT_YET_VALID)
        return kErrorCertificateDate;
    return kErrorCertificateAuthority;
}

/// Empty when the text is not an http or https URL.
std::string UrlPart(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if ((!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) ||
        curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK)
        return {};
    return std::unique_ptr<char, void (*)(void*)>(text, curl_free).get();
}

} // namespace

/// One request on its way.
class CHttpClient::CTransfer {
public:
    CTransfer(CURLM* connections, const THttpRequest& request) : m_connections(connections), m_request(request) {}
    ~CTransfer() { curl_multi_remove_handle(m_connections, m_easy.get()); }

    THttpReply Run(const CDeadline& deadline) {
        SetTarget(deadline);
        SetContent();
        SetCallbacks();
        curl_multi_add_handle(m_connections, m_easy.get());

        curl_waitfd stop{deadline.Stop().Descriptor(), CURL_WAIT_POLLIN, 0};
        for (int running = 0; curl_multi_perform(m_connections, &running) == CURLM_OK && running > 0;) {
            deadline.Check();
            curl_multi_poll(m_connections, &stop, 1, static_cast<int>(deadline.Remaining().count()), nullptr);
        }
        ThrowOnFailure();
        m_reply.status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
        return std::move(m_reply);
    }

private:
    using List = std::unique_ptr<curl_slist, void (*)(curl_slist*)>;

    void Set(CURLoption option, auto value) { curl_easy_setopt(m_easy.get(), option, value); }

    template <typename T>
    T Info(CURLINFO info) const {
        T value{};
        curl_easy_getinfo(m_easy.get(), info, &value);
        return value;
    }

    static void Append(List& list, const std::string& line) {
        RefuseLineBreaks(line);
        list.reset(curl_slist_append(list.release(), line.c_str()));
    }

    void SetLogin(CURLoption user, CURLoption password, const std::optional<THttpLogin>& login) {
        if (!login)
            return;
        Set(user, login->user.c_str());
        Set(password, login->password.c_str());
    }

    // libcurl waits for its own name look-ups even when a transfer is given up, so it is handed the answer.
    void Resolve(const std::string& url, const std::string& otherHost, const CDeadline& deadline) {
        const std::string host = otherHost.empty() ? UrlPart(url, CURLUPART_HOST) : otherHost;
        if (host.empty() || host.starts_with('['))
            return;
        const TAddress address = ResolveHost(host, deadline);
        Append(m_addresses, fmt::format("{}:{}:{}", host, UrlPart(url, CURLUPART_PORT), address.ToString()));
        Set(CURLOPT_RESOLVE, m_addresses.get());
    }

    void SetTarget(const CDeadline& deadline) {
        if (UrlPart(m_request.url, CURLUPART_HOST).empty())
            throw CSystemError(kErrorInvalidUrl, "request");
        Set(CURLOPT_URL, m_request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_HTTP_VERSION, long{m_request.http10 ? CURL_HTTP_VERSION_1_0 : CURL_HTTP_VERSION_1_1});
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_FOLLOWLOCATION, long{m_request.followRedirects});
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        SetLogin(CURLOPT_USERNAME, CURLOPT_PASSWORD, m_request.login);
        SetLogin(CURLOPT_PROXYUSERNAME, CURLOPT_PROXYPASSWORD, m_request.proxyLogin);
        Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        if (m_request.proxy) {
            Set(CURLOPT_PROXY, m_request.proxy->c_str());
            Set(CURLOPT_NOPROXY, "");
            if (m_request.proxy->empty())
                Resolve(m_request.url, m_request.connectTo, deadline);
            else
                Resolve("http://" + *m_request.proxy, {}, deadline);
        }
        if (!m_request.connectTo.empty()) {
            Append(m_detour, fmt::format("::{}:", m_request.connectTo));
            Set(CURLOPT_CONNECT_TO, m_detour.get());
        }
    }

    void SetContent() {
        RefuseLineBreaks(m_request.method);
        if (m_request.method == "HEAD") {
            Set(CURLOPT_NOBODY, 1L);
        } else if (m_request.method != "GET") {
            Set(CURLOPT_POSTFIELDS, m_request.body.data());
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
            if (m_request.method != "POST")
                Set(CURLOPT_CUSTOMREQUEST, m_request.method.c_str());
        }
        Append(m_headers, "Expect:");
        for (const auto& [name, value] : m_request.headers)
            Append(m_headers, fmt::format("{}: {}", name, value));
        Set(CURLOPT_HTTPHEADER, m_headers.get());
    }

    void SetCallbacks() {
        Set(CURLOPT_HEADERFUNCTION, &Receive<&CTransfer::TakeHeadLine>);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Receive<&CTransfer::TakeBody>);
        Set(CURLOPT_WRITEDATA, this);

        // VerifyCertificate checks both the chain and the name.
        Set(CURLOPT_CAINFO, nullptr);
        Set(CURLOPT_CAPATH, nullptr);
        Set(CURLOPT_SSL_VERIFYHOST, 0L);
        Set(CURLOPT_SSL_SESSIONID_CACHE, 0L);
        Set(CURLOPT_SSL_CTX_DATA, this);
        Set(
            CURLOPT_SSL_CTX_FUNCTION, +[](CURL*, void* context, void* transfer) {
                UseAuthorities(static_cast<SSL_CTX*>(context));
                PreferFastKeyExchanges(static_cast<SSL_CTX*>(context));
                SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(context), &VerifyCertificate, transfer);
                return CURLE_OK;
            });
    }

    static int VerifyCertificate(X509_STORE_CTX* chain, void* transfer) {
        auto& self = *static_cast<CTransfer*>(transfer);
        const std::string host(Trim(UrlPart(self.Info<char*>(CURLINFO_EFFECTIVE_URL), CURLUPART_HOST), "[]"));
        X509_VERIFY_PARAM* wanted = X509_STORE_CTX_get0_param(chain);
        const bool named = !host.empty() && (X509_VERIFY_PARAM_set1_ip_asc(wanted, host.c_str()) == 1 ||
                                             X509_VERIFY_PARAM_set1_host(wanted, host.c_str(), host.size()) == 1);
        if (named && X509_verify_cert(chain) == 1)
            return 1;

        const std::string fingerprint = Fingerprint(X509_STORE_CTX_get0_cert(chain));
        if (std::ranges::count(self.m_request.acceptedCertificates, fingerprint) > 0) {
            X509_STORE_CTX_set_error(chain, X509_V_OK);
            return 1;
        }
        self.m_failure =
            std::make_exception_ptr(CCertificateError(CertificateError(X509_STORE_CTX_get_error(chain)), fingerprint));
        return 0;
    }

    template <void (CTransfer::*take)(std::string_view)>
    static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
        auto& self = *static_cast<CTransfer*>(transfer);
        try {
            if ((self.m_received += count) > self.m_request.sizeLimit)
                throw CSystemError(kErrorReplyTooLarge, "recv");
            (self.*take)({bytes, count});
            return count;
        } catch (...) {
            self.m_failure = std::current_exception();
            return CURL_WRITEFUNC_ERROR;
        }
    }

    void TakeHeadLine(std::string_view line) {
        if (line.starts_with("HTTP/"))
            m_reply.head.clear();
        m_reply.head += line;
    }

    void TakeBody(std::string_view piece) {
        if (m_request.onBody)
            m_request.onBody(piece);
        else
            m_reply.body += piece;
    }

    void ThrowOnFailure() const {
        if (m_failure)
            std::rethrow_exception(m_failure);
        int waiting = 0;
        const CURLMsg* done = curl_multi_info_read(m_connections, &waiting);
        const CURLcode result = done ? done->data.result : CURLE_FAILED_INIT;
        if (result == CURLE_OK)
            return;
        if (const auto cause = static_cast<int>(Info<long>(CURLINFO_OS_ERRNO));
            cause && result == CURLE_COULDNT_CONNECT)
            throw CSystemError(ErrorFromErrno(cause), "connect");
        const auto* known = std::ranges::find(kCurlErrors, result, &std::pair<CURLcode, int>::first);
        throw CSystemError(known == std::end(kCurlErrors) ? kErrorInvalidReply : known->second, "request");
    }

    CURLM* m_connections;
    const THttpRequest& m_request;
    List m_headers{nullptr, curl_slist_free_all};
    List m_addresses{nullptr, curl_slist_free_all};
    List m_detour{nullptr, curl_slist_free_all};
    THttpReply m_reply;
    size_t m_received = 0;
    std::exception_ptr m_failure;
    std::unique_ptr<CURL, void (*)(CURL*)> m_easy{curl_easy_init(), curl_easy_cleanup};
};

std::vector<std::string> THttpReply::Headers(std::string_view name) const {
    std::vector<std::string> values;
    for (const std::string_view line : Split(head, '\n')) {
        if (StartsWithNoCase(line, name) && line.substr(name.size()).starts_with(':'))
            values.emplace_back(Trim(line.substr(name.size() + 1)));
    }
    return values;
}

CHttpClient::CHttpClient() : m_connections(nullptr, [](void* multi) { curl_multi_cleanup(multi); }) {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised == CURLE_OK)
        m_connections.reset(curl_multi_init());
    if (!m_connections)
        throw CSystemError(kErrorGeneralFailure, "curl_multi_init");
}

CHttpClient::~CHttpClient() = default;

THttpReply CHttpClient::Perform(const THttpRequest& request, const CDeadline& deadline) {
    return CTransfer(m_connections.get(), request).Run(deadline);
}
