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
constexpr size_t kEncodedWordRoom = 66;
constexpr size_t kMaxCharsetName = 40;
constexpr size_t kBytesPerBodyLine = 57;
constexpr size_t kEncodedLineWidth = 76; ///< the longest line that holds encoded words
constexpr size_t kFoldedLineWidth = 78;  ///< where a header that must be folded is folded
constexpr size_t kMaxLineBytes = 998;    ///< the longest line that a server must take
/// A longer word of plain text goes out in encoded words, since no fold between words could bring it within a line.
constexpr size_t kMaxPlainWord = 900;
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kFold = "\r\n\t";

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

/// No run of characters between blanks is too long to stand on a line.
bool HasOnlyShortWords(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find_first_of(kBlanks, at), text.size());
        if (end - at > kMaxPlainWord)
            return false;
        at = end + 1;
    }
    return true;
}

/// A display name with a special character of RFC 5322 is a quoted string, with its quotes and backslashes
/// escaped; any other stands as it is.
std::string Phrase(std::string_view name) {
    if (name.find_first_of("()<>[]:;@\\,.\"") == std::string_view::npos)
        return std::string(name);
    std::string quoted = "\"";
    for (const char c : name) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

/// A header longer than a line that a server must take, folded before blanks into lines of at most 78 characters
/// where the words allow. A continuation line thus begins with its blank and never holds blanks alone. Encoded words
/// come folded already.
std::string Folded(std::string_view header) {
    if (header.size() <= kMaxLineBytes || header.find('\n') != std::string_view::npos)
        return std::string(header);
    std::string folded;
    size_t lineStart = 0;
    for (size_t at = 0; at < header.size();) {
        const size_t wordAt = std::min(header.find_first_not_of(kBlanks, at), header.size());
        const size_t end = std::min(header.find_first_of(kBlanks, wordAt), header.size());
        if (at > 0 && wordAt < end && folded.size() - lineStart + (end - at) > kFoldedLineWidth) {
            folded += "\r\n";
            lineStart = folded.size();
        }
        folded += header.substr(at, end - at);
        at = end;
    }
    return folded;
}

std::string HeaderLine(std::string_view name, std::string_view value) {
    return Folded(fmt::format("{}: {}", name, value)) + "\r\n";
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
        HeaderLine("Date", DateText()) + HeaderLine("From", Mailbox("From", m_message.FromName, m_message.FromAddr));
    if (m_message.Subject)
        text += HeaderLine("Subject", HeaderText(m_message.Subject, std::string_view("Subject: ").size()));
    return text + HeaderLine("To", Mailbox("To", m_message.RcptName, m_message.RcptAddr)) +
           "X-Mailer: Halvex Courier 1.1\r\nMIME-Version: 1.0\r\n" + Body();
}

// Encoded words stand bare, never in quotes, and the address follows them on their last line when it fits.
std::string CMimeWriter::Mailbox(std::string_view header, const char* name, const char* address) const {
    const std::string angled = fmt::format("<{}>", address);
    const std::string text = name ? ToValidUtf8(ReplaceAny(name, "\r\n", ' ')) : std::string();
    const std::string_view trimmed = Trim(text, kBlanks);
    if (trimmed.empty())
        return angled;
    if (IsAscii(trimmed) && HasOnlyShortWords(trimmed))
        return fmt::format("{} {}", Phrase(trimmed), angled);
    const size_t startColumn = header.size() + 2;
    const std::string phrase = EncodedWords(trimmed, startColumn);
    const size_t lastLineAt = phrase.rfind('\n');
    const size_t column =
        lastLineAt == std::string::npos ? startColumn + phrase.size() : phrase.size() - lastLineAt - 1;
    return fmt::format("{}{}{}", phrase, column + 1 + angled.size() <= kEncodedLineWidth ? " " : kFold, angled);
}

std::string CMimeWriter::HeaderText(std::string_view text, size_t startColumn) const {
    const std::string line = ToValidUtf8(ReplaceAny(text, "\r\n", ' '));
    return IsAscii(line) && HasOnlyShortWords(line) ? line : EncodedWords(line, startColumn);
}

// Each encoded word is converted by itself, so it holds whole characters in any charset. Its size keeps every line
// within 76 characters.
std::string CMimeWriter::EncodedWords(std::string_view text, size_t startColumn) const {
    const std::string charset = CharsetFor(text);
    const size_t room = (kEncodedWordRoom - charset.size() - startColumn) / 4 * 3;
    std::vector<std::string> words;
    for (std::string_view rest = text; !rest.empty();) {
        std::string_view piece = CutToBytes(rest, room * 3);
        while (Convert(std::string(piece), charset)->size() > room)
            piece = CutToBytes(piece, piece.size() - 1);
        words.push_back(fmt::format("=?{}?B?{}?=", charset, Base64(*Convert(std::string(piece), charset))));
        rest.remove_prefix(piece.size());
    }
    return Join(words, kFold);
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
