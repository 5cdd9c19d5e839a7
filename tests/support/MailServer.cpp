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
from email.header import decode_header, make_header
from email.utils import getaddresses

codecs.register(lambda name: codecs.lookup("cp949") if name.startswith("ks_c") else None)
SMTP.AuthLoginUsernameChallenge, SMTP.AuthLoginPasswordChallenge = (
    codecs.decode(prompt, "unicode_escape") for prompt in sys.argv[2:4])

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
        # Names as RFC 2047 reads them, which drops the blanks between encoded words.
        fields = email.message_from_bytes(envelope.content)
        mailboxes = lambda name: [[str(make_header(decode_header(display))), address]
                                  for display, address in getaddresses(fields.get_all(name, []))]
        defects = [str(d) for name in mail.keys() for d in mail[name].defects]
        with open("mails", "a") as mails:
            print(json.dumps({"sender": envelope.mail_from, "recipients": envelope.rcpt_tos,
                              "login": "ops" if session.authenticated else "", "subject": mail["subject"],
                              "from": mailboxes("from"), "to": mailboxes("to"), "defects": defects,
                              "body": mail.get_body().get_content(), "raw": envelope.content.decode()}), file=mails)
        return "250 Queued"

async def main():
    serve = lambda: SMTP(Handler(), hostname="mail.test", authenticator=authenticate, auth_require_tls=False)
    await (await asyncio.get_running_loop().create_server(serve, "0.0.0.0", 25)).serve_forever()

asyncio.run(main())
)";

} // namespace

CMailServer::CMailServer(TLoginPrompts prompts) {
    WriteFile("mails", "");
    Start({"/usr/bin/python3", {WriteFile("server.py", kScript), kPassword, prompts.user, prompts.password}}, 25);
}

std::vector<TReceivedMail> CMailServer::Mails() const {
    std::vector<std::string> lines = Split(ReadFile(Folder() / "mails"), '\n');
    lines.pop_back(); // empty, or still being written
    std::vector<TReceivedMail> mails;
    for (const std::string& line : lines) {
        const QJsonObject mail = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
        const auto text = [&](const char* key) { return mail[key].toString().toStdString(); };
        const auto texts = [&](const QJsonValue& value) {
            std::vector<std::string> list;
            for (const auto& each : value.toArray())
                list.push_back(each.toString().toStdString());
            return list;
        };
        const auto mailboxes = [&](const char* key) {
            std::vector<std::pair<std::string, std::string>> list;
            for (const auto& each : mail[key].toArray())
                list.emplace_back(texts(each).at(0), texts(each).at(1));
            return list;
        };
        mails.push_back({text("sender"), texts(mail["recipients"]), text("login"), mailboxes("from"), mailboxes("to"),
                         text("subject"), text("body"), text("raw"), texts(mail["defects"])});
    }
    return mails;
}
