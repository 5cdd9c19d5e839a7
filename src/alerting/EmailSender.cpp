#include "alerting/EmailSender.h"

#include "base/Text.h"
#include "mail/Courier.h"
#include "platform/Language.h"

namespace {

constexpr size_t kMaxAddressPiece = 259;
constexpr const char* kTestText = "Quorvane Notification Email test";

/// Gives the job back to the mail library whatever happens.
class CMailJobHandle {
public:
    CMailJobHandle() : m_handle(SMCreate()) {}
    ~CMailJobHandle() {
        if (m_handle)
            SMRelease(m_handle);
    }
    CMailJobHandle(const CMailJobHandle&) = delete;
    CMailJobHandle& operator=(const CMailJobHandle&) = delete;

    int Get() const { return m_handle; }

private:
    int m_handle;
};

} // namespace

TMailAddress TMailAddress::Split(std::string_view text) {
    TMailAddress split;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find_first_of("\"<>", start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        start = end + 1;
        if (piece.empty())
            continue;
        if (piece.size() > kMaxAddressPiece)
            break;
        if (piece.find('@') != std::string_view::npos)
            split.address = piece;
        else if (!Trim(piece).empty())
            split.name = piece;
    }
    return split;
}

CEmailSender::CEmailSender(TSenderContext context)
    : CAlertSender(kMethodEmail, tr("E-mail"), tr("Quorvane sends messages by using the standard SMTP protocol."),
                   std::move(context)) {}

int CEmailSender::DeliverMail(const std::string& recipient, std::string& errorText,
                              const TMessageValues& values) const {
    const auto options = Options();
    const bool korean = IsKorean();
    return Courier(recipient, ExpandMessage(korean ? options->email_subject_kr : options->email_subject_en, values),
                   ExpandMessage(korean ? options->email_body_kr : options->email_body_en, values), errorText);
}

int CEmailSender::TestMail(const std::string& recipient, std::string& errorText) const {
    const int result = Courier(recipient, kTestText, kTestText, errorText);
    // Whoever tries a group may not know yet where the mail server is set.
    if (result == kMailNoServer)
        errorText = tr("No SMTP server specified or invalid SMTP server. The mail server is set in Tools > "
                       "Notification Settings.")
                        .toStdString();
    return result;
}

void CEmailSender::Deliver(const CXmlNode& method, const TAlert& alert) {
    const TMessageValues values = TMessageValues::Of(alert);
    for (int i = 0; i < method.ChildCount(); ++i) {
        const CXmlNode* child = method.GetChild(i);
        if (!child->IsElement())
            continue;
        const std::string& recipient = child->GetAttribute("value");
        std::string errorText;
        if (DeliverMail(recipient, errorText, values) == kMailDelivered)
            WriteAlertLog(alert, false, fmt::format("Success. Recipient:{} {}", recipient, KindText(alert)));
        else
            WriteAlertLog(alert, true,
                          fmt::format("Failure: Recipient:{} {} {}", recipient, errorText, KindText(alert)));
    }
}

int CEmailSender::Courier(const std::string& recipient, const std::string& subject, const std::string& body,
                          std::string& errorText) const {
    const auto options = Options();
    std::string password;
    if (options->email_auth) {
        try {
            password = options->email_pwd.Reveal();
        } catch (const std::exception& error) {
            errorText = error.what();
            return kMailBadCall;
        }
    }
    const TMailAddress from = TMailAddress::Split(options->email_from);
    const TMailAddress to = TMailAddress::Split(recipient);
    const CMailJobHandle job;
    if (!job.Get())
        return -1;
    const TMailMessage message{
        .Server = options->email_server.c_str(),
        .AuthUser = options->email_auth ? options->email_account.c_str() : nullptr,
        .AuthPassword = options->email_auth ? password.c_str() : nullptr,
        .BodyFormat = kPlainBody,
        .Charset = IsKorean() ? "ks_c_5601-1987" : "iso-8859-1",
        .BodyText = body.c_str(),
        .BodyTextAlter = nullptr,
        .FromAddr = from.address.c_str(),
        .FromName = from.name.c_str(),
        .RcptAddr = to.address.c_str(),
        .RcptName = to.name.c_str(),
        .Subject = subject.c_str(),
    };
    SMSetMessage(job.Get(), &message);
    const int result = SMCourier(job.Get());
    char text[1024] = {};
    SMGetLastError(job.Get(), text, sizeof text);
    errorText = ReplaceAll(text, "\r\n", "");
    return result;
}
