#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The key of enciphered templates unless the profile names another.
constexpr std::string_view kDefaultTemplateKey = "wzubirot";

/// The key that the profile gives for enciphered templates ("Settings/template key"), sealed or not. Throws a
/// CSystemError when a sealed key cannot be opened.
std::string TemplateKey();

/// A page template: page text mixed with VBScript in "<% %>" blocks, "<%= %>" for an expression. It is stored
/// plain, or as "LUMX" followed by Blowfish blocks; the text ends at its first zero byte.
class CPageTemplate {
public:
    static constexpr std::string_view kMagic = "LUMX";

    explicit CPageTemplate(std::string text);

    /// Reads and, if need be, deciphers the file. Throws a CSystemError that names the file when it cannot be
    /// read, and kErrorInvalidData when an enciphered one is not made of whole blocks.
    static CPageTemplate Load(const std::filesystem::path& path, std::string_view key);

    /// The text as it stands, for a template that is a script of its own.
    const std::string& Text() const { return m_text; }

    /// The script that writes the page through the named item Response, one line of page text per write. A line
    /// feed directly before "<%" is dropped, and every other one is written as vbLf. Block "<%" that is never
    /// closed stays page text.
    std::string Convert() const;

private:
    std::string m_text;
};
