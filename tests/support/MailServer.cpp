#include "support/MailServer.h"

#include "base/Text.h"
#include "platform/Files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr const char* kScript = R"(
import asyncio, codecs, email, email.policy, json, sys
from aiosmtpd.smtp import SMTP, AuthResult

codecs.register(lambda name: codecs.lookup("cp949") if name.startswith("ks_c") else None)
SMTP.AuthLoginUsernameChallenge, SMTP.AuthLoginPasswordChallenge = "Username:", "Password:"

def authenticate(server, session, envelope, mechanism, data):
    return AuthResult(success=(data.login, data.password) == (b"ops", sys.argv[1].encode()), handled=False)

class Handler:
    async def handle_RCPT(self, server, session, envelope, address, options):
        if address.startswith("refused"):
            return "550 No such user"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        with open("mails", "a") as mails:
            print(json.dumps({"sender": envelope.mail_from, "recipients": envelope.rcpt_tos,
                              "login": "ops" if session.authenticated else "", "subject": mail["subject"],
                              "body": mail.get_body().get_content(), "raw": envelope.content.decode()}), file=mails)
        return "250 Queued"

async def main():
    serve = lambda: SMTP(Handler(), hostname="mail.test", authenticator=authenticate, auth_require_tls=False)
    await (await asyncio.get_running_loop().create_server(serve, "0.0.0.0", 25)).serve_forever()

asyncio.run(main())
)";

} // namespace

CMailServer::CMailServer() {
    WriteFile("mails", "");
    Start({"/usr/bin/python3", {WriteFile("server.py", kScript), kPassword}}, 25);
}

std::vector<TReceivedMail> CMailServer::Mails() const {
    std::vector<std::string> lines = Split(ReadFile(Folder() / "mails"), '\n');
    lines.pop_back(); // empty, or still being written
    std::vector<TReceivedMail> mails;
    for (const std::string& line : lines) {
        const QJsonObject mail = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
        const auto text = [&](const char* key) { return mail[key].toString().toStdString(); };
        mails.push_back({text("sender"), {}, text("login"), text("subject"), text("body"), text("raw")});
        for (const auto& recipient : mail["recipients"].toArray())
            mails.back().recipients.push_back(recipient.toString().toStdString());
    }
    return mails;
}
