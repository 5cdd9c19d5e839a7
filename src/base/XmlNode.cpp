#include "base/XmlNode.h"

#include "base/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace {

struct TEntity {
    char character;
    std::string_view text;
};

constexpr TEntity kEntities[] = {{'"', "&dq;"}, {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}};
/// Read but never written: the standard entities of the quotes, as texts from other writers of XML hold them.
constexpr TEntity kReadEntities[] = {{'"', "&quot;"}, {'\'', "&apos;"}};

const TEntity* EntityAtStart(std::string_view text) {
    for (const std::span<const TEntity> table :
         {std::span<const TEntity>(kEntities), std::span<const TEntity>(kReadEntities)})
        for (const TEntity& entity : table)
            if (text.starts_with(entity.text))
                return &entity;
    return nullptr;
}

} // namespace

void XmlEscape(std::string& output, std::string_view text) {
    for (const char c : text) {
        if (const auto* entity = std::ranges::find(kEntities, c, &TEntity::character); entity != std::end(kEntities))
            output += entity->text;
        else
            output += c;
    }
}

void XmlUnescapeAppend(std::string& output, std::string_view text) {
    for (size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&')) {
        output += text.substr(0, at);
        text.remove_prefix(at);
        const TEntity* entity = EntityAtStart(text);
        output += entity ? entity->character : '&';
        text.remove_prefix(entity ? entity->text.size() : 1);
    }
    output += text;
}

CXmlNode::CXmlNode(std::string_view name, Type type) : m_type(type) {
    XmlUnescapeAppend(m_name, name);
}

// An imported text may nest without limit, so neither this nor the writer recurses.
CXmlNode::~CXmlNode() {
    while (!m_children.empty()) {
        const std::unique_ptr<CXmlNode> last = std::move(m_children.back());
        m_children.pop_back();
        std::ranges::move(last->m_children, std::back_inserter(m_children));
        last->m_children.clear();
    }
}

CXmlNode* CXmlNode::GetChild(int index) const {
    return index >= 0 && index < ChildCount() ? m_children[index].get() : nullptr;
}

CXmlNode& CXmlNode::AppendChild(std::unique_ptr<CXmlNode> child) {
    return *m_children.emplace_back(std::move(child));
}

CXmlNode& CXmlNode::AppendElement(std::string_view name) {
    return AppendChild(std::make_unique<CXmlNode>(name));
}

CXmlNode* CXmlNode::FindChild(std::string_view name, int& position) const {
    while (CXmlNode* child = GetChild(position)) {
        ++position;
        if (child->IsElement() && EqualsNoCase(child->m_name, name))
            return child;
    }
    position = -1;
    return nullptr;
}

CXmlNode* CXmlNode::FindChild(std::string_view name) const {
    int position = 0;
    return FindChild(name, position);
}

std::vector<CXmlNode*> CXmlNode::FindChildren(std::string_view name) const {
    std::vector<CXmlNode*> found;
    for (int position = 0; CXmlNode* child = FindChild(name, position);)
        found.push_back(child);
    return found;
}

CXmlNode* CXmlNode::FindPath(std::string_view path) const {
    const size_t slash = path.find('/');
    CXmlNode* child = FindChild(path.substr(0, slash));
    return child && slash != std::string_view::npos ? child->FindPath(path.substr(slash + 1)) : child;
}

CXmlNode& CXmlNode::EnsurePath(std::string_view path) {
    const size_t slash = path.find('/');
    CXmlNode* found = FindChild(path.substr(0, slash));
    CXmlNode& child = found ? *found : AppendElement(path.substr(0, slash));
    return slash == std::string_view::npos ? child : child.EnsurePath(path.substr(slash + 1));
}

bool CXmlNode::RemoveChildAt(int index) {
    return RemoveChild(GetChild(index));
}

bool CXmlNode::RemoveChild(const CXmlNode* child) {
    return std::erase_if(m_children, [&](const auto& own) { return own.get() == child; }) > 0;
}

void CXmlNode::RemoveAllChildren() {
    m_children.clear();
}

void CXmlNode::AddAttribute(std::string_view name, std::string_view escapedValue) {
    std::string value;
    XmlUnescapeAppend(value, escapedValue);
    m_attributes.Add(name, std::move(value));
}

bool CXmlNode::SetAttribute(std::string_view name, std::string_view value, bool add) {
    if (std::string* stored = m_attributes.Find(name)) {
        *stored = value;
        return true;
    }
    return add && m_attributes.Add(name, std::string(value));
}

bool CXmlNode::SetAttributeNum(std::string_view name, double number, bool add) {
    using Limits = std::numeric_limits<int32_t>;
    const double held = std::isnan(number) ? 0 : std::clamp<double>(number, Limits::min(), Limits::max());
    return SetAttribute(name, std::to_string(static_cast<int32_t>(held)), add);
}

const std::string& CXmlNode::GetAttribute(std::string_view name) const {
    static const std::string kMissing;
    const std::string* value = m_attributes.Find(name);
    return value ? *value : kMissing;
}

std::string CXmlNode::ToString(TXmlFormat format) const {
    const bool ownTags = IsElement() && format.tags && format.self;
    std::string output;
    if (ownTags)
        WriteStartTag(output, format);
    WriteChildren(output, format);
    if (ownTags)
        WriteEndTag(output);
    return output;
}

void CXmlNode::WriteStartTag(std::string& output, TXmlFormat format) const {
    output.append("<").append(m_name);
    if (!format.attributes) {
        output += '>';
        return;
    }
    for (const auto& [name, value] : Attributes()) {
        output.append(" ").append(name).append("=\"");
        XmlEscape(output, value);
        output += '"';
    }
    output += ">\r\n";
}

void CXmlNode::WriteEndTag(std::string& output) const {
    output.append("</").append(m_name).append(">\r\n");
}

void CXmlNode::WriteChildren(std::string& output, TXmlFormat format) const {
    struct TOpenElement {
        const CXmlNode* element;
        int nextChild;
    };
    std::vector<TOpenElement> open{{this, 0}};
    while (!open.empty()) {
        const CXmlNode* parent = open.back().element;
        const CXmlNode* child = parent->GetChild(open.back().nextChild++);
        const size_t depth = open.size() - 1;
        if (!child) {
            open.pop_back();
            if (format.tags && depth > 0)
                parent->WriteEndTag(output.append(depth - 1, '\t'));
        } else if (child->IsElement()) {
            if (format.tags)
                child->WriteStartTag(output.append(depth, '\t'), format);
            open.push_back({child, 0});
        } else {
            XmlEscape(output.append(depth, '\t'), child->m_name);
            output += "\r\n";
        }
    }
}
