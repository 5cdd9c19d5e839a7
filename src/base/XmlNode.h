#pragma once

#include "base/NamedValues.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Settings are stored in a small dialect of XML: a double quote is "&dq;", lines end in CR LF, and there are
// no empty-element tags, comments or character references. Stored texts rely on exactly this form. Reading also
// takes "&quot;", "&apos;", values in single quotes and empty-element tags ("/>") as XML means them, as texts
// from other writers of XML have them.

void XmlEscape(std::string& output, std::string_view text);
void XmlUnescapeAppend(std::string& output, std::string_view text);

using TXmlAttr = TNamedValue;

/// What CXmlNode::ToString writes.
struct TXmlFormat {
    bool tags = true;
    bool attributes = true;
    bool self = false; ///< the node's own tags around its children
};

/// An element or a text of a settings tree. It owns its children. Names are looked up ignoring case, and
/// values are held decoded.
class CXmlNode {
public:
    enum class Type { Element, Text };

    /// `name` is the element's name or the text itself, as it stands in a stored text.
    explicit CXmlNode(std::string_view name, Type type = Type::Element);
    ~CXmlNode();
    CXmlNode(const CXmlNode&) = delete;
    CXmlNode& operator=(const CXmlNode&) = delete;

    const std::string& Name() const { return m_name; }
    bool IsElement() const { return m_type == Type::Element; }

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    CXmlNode* GetChild(int index) const;
    CXmlNode& AppendChild(std::unique_ptr<CXmlNode> child);
    CXmlNode& AppendElement(std::string_view name);

    /// The next element of that name from `position` on, which then stands behind it, or at -1 when there is none.
    CXmlNode* FindChild(std::string_view name, int& position) const;
    CXmlNode* FindChild(std::string_view name) const;
    std::vector<CXmlNode*> FindChildren(std::string_view name) const;

    /// The element at a path such as "isp/server", or null.
    CXmlNode* FindPath(std::string_view path) const;

    /// The element at a path; what is missing of it is appended.
    CXmlNode& EnsurePath(std::string_view path);

    bool RemoveChildAt(int index);
    bool RemoveChild(const CXmlNode* child);
    void RemoveAllChildren();

    /// Adds an attribute from its stored, escaped form. An existing one keeps its value.
    void AddAttribute(std::string_view name, std::string_view escapedValue);

    /// Stores `value` exactly as it is. False when the attribute is missing and `add` is clear.
    bool SetAttribute(std::string_view name, std::string_view value, bool add = true);

    /// Stores the number cut toward zero to a 32-bit integer.
    bool SetAttributeNum(std::string_view name, double number, bool add = true);

    /// Empty when there is no such attribute.
    const std::string& GetAttribute(std::string_view name) const;
    bool HasAttribute(std::string_view name) const { return m_attributes.Find(name) != nullptr; }
    void RemoveAttribute(std::string_view name) { m_attributes.Remove(name); }
    const std::vector<TXmlAttr>& Attributes() const { return m_attributes.Entries(); }

    std::string ToString(TXmlFormat format = {}) const;

private:
    static constexpr int kAttributeBuckets = 7;

    void WriteStartTag(std::string& output, TXmlFormat format) const;
    void WriteEndTag(std::string& output) const;
    void WriteChildren(std::string& output, TXmlFormat format) const;

    Type m_type;
    std::string m_name;
    std::vector<std::unique_ptr<CXmlNode>> m_children;
    CNamedValues m_attributes{kAttributeBuckets};
};
