#pragma once

#include "base/XmlNode.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

/// Reads one text of the settings dialect into the tree under a root.
class CXmlParser {
public:
    CXmlParser(std::string_view text, CXmlNode& root);

    /// False when the text closes more elements than it opened. Elements left open are no error.
    [[nodiscard]] bool Parse();

private:
    enum class Kind { ProcessingTag, StartTag, EndTag, Text, End };

    struct TToken {
        Kind kind;
        std::string_view text;
        bool empty = false; ///< an empty-element tag, which opens no element
        /// In byte order, which decides between names that differ only in case.
        std::map<std::string_view, std::string_view> attributes;
    };

    TToken ReadToken();
    TToken ReadTag();
    void ReadAttributes(TToken& tag);
    bool CloseElement(std::string_view name);

    bool Accept(char c);
    void Skip(std::string_view characters);
    std::string_view Take(size_t count);
    std::string_view TakeUntil(std::string_view characters);

    std::string_view m_rest;
    std::vector<CXmlNode*> m_open;
};

/// The tree of a stored text under the container "ROOT"; null when the text is malformed.
std::unique_ptr<CXmlNode> ParseXml(std::string_view text);
