#include "probes/network/http/Certificates.h"

#include "base/Text.h"
#include "platform/HttpClient.h"
#include "platform/Notice.h"
#include "platform/Profile.h"

#include <QCoreApplication>

#include <mutex>
#include <set>

namespace {

constexpr const char* kSection = "Certificates";

bool IsFirstAsking(const std::string& host, const std::string& fingerprint) {
    static std::mutex mutex;
    static std::set<std::pair<std::string, std::string>> asked;
    const std::scoped_lock lock(mutex);
    return asked.emplace(host, fingerprint).second;
}

void Accept(const QString& host, const QString& fingerprint) {
    CProfile profile(kSection);
    profile.setValue(host, profile.value(host).toStringList() << fingerprint);
}

} // namespace

std::vector<std::string> AcceptedCertificates(const std::string& host) {
    std::vector<std::string> fingerprints;
    for (const QString& fingerprint : CProfile(kSection).value(ToQString(host)).toStringList())
        fingerprints.push_back(fingerprint.toStdString());
    return fingerprints;
}

void AskAboutCertificate(const std::string& host, const CCertificateError& error) {
    if (!IsFirstAsking(host, error.Fingerprint()))
        return;
    const QString question = QCoreApplication::translate(
        "HttpProbe", "The certificate of the web server %1 cannot be verified.\n%2\n\nSHA-256 fingerprint:\n%3\n\n"
                     "Do you want to accept this certificate from now on?");
    PostNotice({Fill(question, host, ErrorText(error.Code()), error.Fingerprint()), TNotice::Level::Warning,
                [host = ToQString(host), fingerprint = ToQString(error.Fingerprint())] { Accept(host, fingerprint); }});
}
