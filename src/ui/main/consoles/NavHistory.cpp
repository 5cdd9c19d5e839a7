#include "ui/main/consoles/NavHistory.h"

CTreeNode* TNavEntry::Node() const {
    const std::shared_ptr<CTreeNode> shown = node.lock();
    return shown && shown->IsAlive() ? shown.get() : nullptr;
}

void CNavHistory::Add(CTreeNode* node, const std::optional<std::string>& text, int value1, int value2, int value3) {
    if (const TNavEntry* current = Current();
        current && current->hasNode == (node != nullptr) && current->Node() == node && current->values[0] == value1 &&
        current->values[1] == value2 && current->values[2] == value3 && (!text || *text == current->text))
        return;

    if (m_current)
        m_entries.erase(m_entries.begin() + static_cast<ptrdiff_t>(*m_current) + 1, m_entries.end());
    while (!m_entries.empty() && m_entries.size() >= m_maxCount)
        m_entries.pop_front();

    TNavEntry entry{.hasNode = node != nullptr, .text = text.value_or(""), .values = {value1, value2, value3}};
    if (node)
        entry.node = node->weak_from_this();
    m_entries.push_back(std::move(entry));
    m_current = m_entries.size() - 1;
}

const TNavEntry* CNavHistory::Back() {
    if (!CanBack())
        return nullptr;
    --*m_current;
    return Current();
}

const TNavEntry* CNavHistory::Forward() {
    if (!CanForward())
        return nullptr;
    ++*m_current;
    return Current();
}

void CNavHistory::SetMark(int mark) {
    if (m_current)
        m_entries[*m_current].mark = mark;
}

void CNavHistory::RemoveCurrent() {
    if (!m_current)
        return;
    m_entries.erase(m_entries.begin() + static_cast<ptrdiff_t>(*m_current));
    if (*m_current >= m_entries.size())
        m_current.reset();
    if (m_entries.empty())
        m_entries.shrink_to_fit();
}
