#include "mail/MimeWriter.h"

#include "base/Text.h"

#include <QDateTime>
#include <QLocale>

#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

namespace {

constexpr const char* kUtf8 = "utf-8";
constexpr int kEncodedWordRoom = 66;
constexpr int kSubjectColumn = 9;
constexpr size_t kMaxCharsetName = 40;
constexpr size_t kBytesPerBodyLine = 57;

/// Charsets that iconv knows by another name.
constexpr std::pair<std::string_view, const char*> kIconvNames[] = {
    {"ks_c_5601-1987", "CP949"},     {"x-mac-korean", "EUC-KR"}, {"shift_jis", "CP932"},
    {"x-mac-japanese", "SHIFT_JIS"}, {"gb2312", "GBK"},          {"x-mac-chinesesimp", "EUC-CN"},
    {"x-chinese-cns", "EUC-TW"},     {"x-chinese-eten", "BIG5"}, {"x-mac-chinesetrad", "BIG5"},
};

/// Nothing when the charset is unknown or lacks one of the characters.
std::optional<std::string> Convert(std::string text, const std::string& charset) {
    const auto* alias =
        std::ranges::find_if(kIconvNames, [&](const auto& row) { return EqualsNoCase(row.first, charset); });
    iconv_t converter = iconv_open(alias == std::end(kIconvNames) ? charset.c_str() : alias->second, "UTF-8");
    if (reinterpret_cast<intptr_t>(converter) == -1)
        return std::nullopt;

    std::string converted(text.size() * 6 + 16, '\0');
    char* in = text.data();
    char* out = converted.data();
    size_t inLeft = text.size();
    size_t outLeft = converted.size();
    const bool fits =
        iconv(converter, &in, &inLeft, &out, &outLeft) == 0 && iconv(converter, nullptr, nullptr, &out, &outLeft) == 0;
    iconv_close(converter);
    converted.resize(converted.size() - outLeft);
    return fits ? std::optional(converted) : std::nullopt;
}

std::string Base64(std::string_view bytes) {
    return QByteArray(bytes.data(), std::ssize(bytes)).toBase64().toStdString();
}

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
}

std::string DateText() {
    const QDateTime now = QDateTime::currentDateTime();
    const int minutes = now.offsetFromUtc() / 60;
    return fmt::format("{}, {} {}{:02}{:02}", QLocale::c().toString(now, "ddd").toUpper(),
                       QLocale::c().toString(now, "dd MMM yyyy hh:mm:ss"), minutes < 0 ? '-' : '+',
                       std::abs(minutes) / 60, std::abs(minutes) % 60);
}

} // namespace

std::string CMimeWriter::Write() const {
    std::string text =
        fmt::format("Date: {}\r\nFrom: {}\r\n", DateText(), Mailbox(m_message.FromName, m_message.FromAddr));
    if (m_message.Subject)
        text += fmt::format("Subject: {}\r\n", HeaderText(m_message.Subject, kSubjectColumn));
    return text + fmt::format("To: {}\r\nX-Mailer: Halvex Courier 1.1\r\nMIME-Version: 1.0\r\n{}",
                              Mailbox(m_message.RcptName, m_message.RcptAddr), Body());
}

std::string CMimeWriter::Mailbox(const char* name, const char* address) const {
    if (!name || !*name)
        return fmt::format("<{}>", address);
    return fmt::format("{0}{1}{0} <{2}>", IsAscii(name) ? "" : "\"", HeaderText(name, 0), address);
}

// Each encoded word is converted by itself, so it holds whole characters in any charset.
std::string CMimeWriter::HeaderText(std::string_view text, int startColumn) const {
    std::string line = ToValidUtf8(ReplaceAny(text, "\r\n", ' '));
    if (IsAscii(line))
        return line;

    const std::string charset = CharsetFor(line);
    const size_t room = (kEncodedWordRoom - charset.size() - startColumn) / 4 * 3;
    std::vector<std::string> words;
    for (std::string_view rest = line; !rest.empty();) {
        std::string_view piece = CutToBytes(rest, room * 3);
        while (Convert(std::string(piece), charset)->size() > room)
            piece = CutToBytes(piece, piece.size() - 1);
        words.push_back(fmt::format("=?{}?B?{}?=", charset, Base64(*Convert(std::string(piece), charset))));
        rest.remove_prefix(piece.size());
    }
    return Join(words, "\r\n\t");
}

std::string CMimeWriter::Body() const {
    if (m_message.BodyFormat != kHtmlBody || !m_message.BodyTextAlter)
        return Part(m_message.BodyFormat == kHtmlBody ? "html" : "plain", m_message.BodyText);
    return fmt::format("Content-Type: multipart/alternative;\r\n\tboundary=\"{0}\"\r\n\r\n"
                       "This is a multi-part message in MIME format.\r\n\r\n--{0}\r\n{1}--{0}\r\n{2}--{0}--\r\n\r\n",
                       fmt::format("NextPart__{}.{}", getpid(), std::time(nullptr)),
                       Part("plain", m_message.BodyTextAlter), Part("html", m_message.BodyText));
}

std::string CMimeWriter::Part(std::string_view subtype, const char* text) const {
    const std::string content = ToValidUtf8(text ? text : "");
    const std::string charset = CharsetFor(content);
    const std::string bytes = *Convert(content, charset);
    std::string part = fmt::format(
        "Content-Type: text/{};\r\n\tcharset=\"{}\"\r\nContent-Transfer-Encoding: base64\r\n\r\n", subtype, charset);
    for (size_t at = 0; at < bytes.size(); at += kBytesPerBodyLine)
        part += Base64(std::string_view(bytes).substr(at, kBytesPerBodyLine)) + "\r\n";
    return part + "\r\n";
}

std::string CMimeWriter::CharsetFor(std::string_view text) const {
    const std::string charset = m_message.Charset;
    const bool isName =
        !charset.empty() && charset.size() <= kMaxCharsetName &&
        std::ranges::all_of(charset, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
    return isName && Convert(std::string(text), charset) ? charset : kUtf8;
}
