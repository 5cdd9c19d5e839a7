#include "script/lum/PageTemplate.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/Secret.h"
#include "script/lum/Blowfish.h"

namespace {

constexpr std::string_view kOpen = "<%";
constexpr std::string_view kClose = "%>";
constexpr std::string_view kWrite = "Response.Write ";
constexpr std::string_view kLineEnd = " & vbLf";
constexpr int64_t kMaxTemplateBytes = int64_t{1} << 32;

std::string UpToZero(std::string bytes) {
    bytes.erase(std::find(bytes.begin(), bytes.end(), '\0'), bytes.end());
    return bytes;
}

/// Appends a write of page text: its line breaks are left out, its double quotes doubled.
void AppendWrite(std::string& script, std::string_view text, bool lineFeed) {
    script += kWrite;
    script += '"';
    for (const char c : text) {
        if (c == '\r' || c == '\n')
            continue;
        if (c == '"')
            script += '"';
        script += c;
    }
    script += '"';
    if (lineFeed)
        script += kLineEnd;
    script += '\n';
}

/// The next "<%" from `from` that a "%>" closes, or npos.
size_t NextBlock(std::string_view text, size_t from) {
    const size_t open = text.find(kOpen, from);
    if (open == std::string_view::npos || text.find(kClose, open + kOpen.size()) == std::string_view::npos)
        return std::string_view::npos;
    return open;
}

} // namespace

std::string TemplateKey() {
    const QString stored = CProfile().value("template key", QString::fromLatin1(kDefaultTemplateKey)).toString();
    return CSecret::FromStored(stored.toStdString()).Reveal();
}

CPageTemplate::CPageTemplate(std::string text) : m_text(UpToZero(std::move(text))) {}

CPageTemplate CPageTemplate::Load(const std::filesystem::path& path, std::string_view key) {
    std::string bytes = ReadFile(path, kMaxTemplateBytes);
    if (!bytes.starts_with(kMagic))
        return CPageTemplate(std::move(bytes));

    std::span<char> payload(bytes.data() + kMagic.size(), bytes.size() - kMagic.size());
    if (payload.size() % CBlowfish::kBlockBytes != 0)
        throw CSystemError(kErrorInvalidData, "decipher", path);
    CBlowfish(key).Decipher(payload);
    return CPageTemplate(std::string(payload.begin(), payload.end()));
}

std::string CPageTemplate::Convert() const {
    const std::string_view text = m_text;
    std::string script;
    size_t position = 0;
    for (size_t open = NextBlock(text, position); open != std::string_view::npos; open = NextBlock(text, position)) {
        const size_t lineFeed = text.find('\n', position);
        if (lineFeed < open && lineFeed + 1 < open) {
            // A whole line of page text, and more of it before the block.
            AppendWrite(script, text.substr(position, lineFeed - position), true);
            position = lineFeed + 1;
            continue;
        }
        AppendWrite(script, text.substr(position, open - position), false);

        size_t code = open + kOpen.size();
        const size_t close = text.find(kClose, code);
        if (text[code] == '=') {
            script += kWrite;
            ++code;
        }
        script.append(text.substr(code, std::max(close, code) - code));
        script += '\n';
        position = close + kClose.size();
    }
    for (std::string_view rest = text.substr(std::min(position, text.size())); !rest.empty();) {
        const size_t lineFeed = std::min(rest.find('\n'), rest.size());
        AppendWrite(script, rest.substr(0, lineFeed), true);
        rest.remove_prefix(std::min(lineFeed + 1, rest.size()));
    }
    return script;
}
