#pragma once

#include "core/model/TreeNode.h"

#include <deque>
#include <optional>
#include <string>

/// One step of a window's history. The node is held weakly: a step whose node has been deleted is dead.
struct TNavEntry {
    std::weak_ptr<CTreeNode> node; ///< empty for a step that shows no node
    bool hasNode = false;
    std::string text;
    int values[3] = {};
    int mark = 0;

    /// Null when the step shows no node, or its node is gone.
    CTreeNode* Node() const;
    bool IsDead() const { return hasNode && !Node(); }
};

/// The bounded list behind the Back and Forward buttons. It only keeps the steps; the window says what they mean
/// and whether one may still be shown.
class CNavHistory {
public:
    explicit CNavHistory(size_t maxCount) : m_maxCount(maxCount) {}

    /// Nothing changes when the current step has the same node and values, and the text is none or the same. The
    /// steps after the current one are dropped, and the oldest when the list is full.
    void Add(CTreeNode* node, const std::optional<std::string>& text, int value1, int value2, int value3);

    bool CanBack() const { return m_current && *m_current > 0; }
    bool CanForward() const { return m_current && *m_current + 1 < m_entries.size(); }

    /// Null, and nothing changes, when the step is not possible.
    const TNavEntry* Back();
    const TNavEntry* Forward();

    const TNavEntry* Current() const { return m_current ? &m_entries[*m_current] : nullptr; }
    void SetMark(int mark);

    /// The step after it becomes current; none when it was the newest.
    void RemoveCurrent();

    size_t Count() const { return m_entries.size(); }

private:
    size_t m_maxCount;
    std::deque<TNavEntry> m_entries;
    std::optional<size_t> m_current;
};
