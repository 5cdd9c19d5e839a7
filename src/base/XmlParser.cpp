#include "base/XmlParser.h"

#include <algorithm>

namespace {

constexpr size_t kMaxNameLength = 50;

bool BeginsTag(std::string_view text) {
    if (text.size() < 2 || text[0] != '<')
        return false;
    const char c = text[1];
    return (c >= 'A' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '?';
}

} // namespace

CXmlParser::CXmlParser(std::string_view text, CXmlNode& root)
    : m_rest(text.substr(0, text.find('\0'))), m_open{&root} {}

bool CXmlParser::Parse() {
    for (TToken token = ReadToken(); token.kind != Kind::End; token = ReadToken()) {
        if (token.kind == Kind::EndTag) {
            if (!CloseElement(token.text))
                return false;
        } else if (m_open.empty()) {
            if (token.kind == Kind::StartTag)
                return false;
        } else if (token.kind == Kind::Text) {
            m_open.back()->AppendChild(std::make_unique<CXmlNode>(token.text, CXmlNode::Type::Text));
        } else {
            CXmlNode* element = m_open.back();
            if (token.kind == Kind::StartTag) {
                element = &element->AppendElement(token.text);
                if (!token.empty)
                    m_open.push_back(element);
            }
            for (const auto& [name, value] : token.attributes)
                element->AddAttribute(name, value);
        }
    }
    return true;
}

bool CXmlParser::CloseElement(std::string_view name) {
    while (!m_open.empty()) {
        const bool matches = m_open.back()->Name() == name;
        m_open.pop_back();
        if (matches)
            return true;
    }
    return false;
}

// token := tag | any character, then everything up to the next "<"
CXmlParser::TToken CXmlParser::ReadToken() {
    Skip("\n\r\t");
    if (m_rest.empty())
        return {Kind::End};
    if (BeginsTag(m_rest))
        return ReadTag();
    return {Kind::Text, Take(m_rest.find('<', 1))};
}

// tag := "<" ["/" | "?"] name attribute* ">"
CXmlParser::TToken CXmlParser::ReadTag() {
    Accept('<');
    TToken tag{Accept('/') ? Kind::EndTag : Accept('?') ? Kind::ProcessingTag : Kind::StartTag};
    tag.text = Take(std::min(m_rest.find_first_of(" />\n\r\t"), kMaxNameLength));
    if (tag.text.size() == kMaxNameLength)
        return tag;
    Skip(" \n\r\t");
    ReadAttributes(tag);
    return tag;
}

// attribute := name "=" ('"' value '"' | "'" value "'" | bare value); "/>" ends an empty-element tag
void CXmlParser::ReadAttributes(TToken& tag) {
    while (!m_rest.empty() && !Accept('>')) {
        if (tag.kind == Kind::StartTag && m_rest.starts_with("/>")) {
            Take(2);
            tag.empty = true;
            return;
        }
        const std::string_view name = TakeUntil(" \r\n\t=\"");
        Skip(" \t\n=");
        const std::string_view value = Accept('"')    ? TakeUntil("\"")
                                       : Accept('\'') ? TakeUntil("'")
                                                      : TakeUntil(" \r\n\t=\">");
        Accept('\'');
        tag.attributes.emplace(name, value);
        Skip(" \r\n\t=\"");
        if (tag.kind == Kind::ProcessingTag)
            Accept('?');
    }
}

bool CXmlParser::Accept(char c) {
    return m_rest.starts_with(c) && !Take(1).empty();
}

void CXmlParser::Skip(std::string_view characters) {
    Take(m_rest.find_first_not_of(characters));
}

std::string_view CXmlParser::Take(size_t count) {
    const std::string_view taken = m_rest.substr(0, count);
    m_rest.remove_prefix(taken.size());
    return taken;
}

std::string_view CXmlParser::TakeUntil(std::string_view characters) {
    return Take(m_rest.find_first_of(characters));
}

std::unique_ptr<CXmlNode> ParseXml(std::string_view text) {
    auto root = std::make_unique<CXmlNode>("ROOT");
    return CXmlParser(text, *root).Parse() ? std::move(root) : nullptr;
}
