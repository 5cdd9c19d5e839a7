#pragma once

#include "base/XmlNode.h"
#include "platform/Secret.h"

#include <string>
#include <string_view>

/// Moves settings between variables and the attributes below an element, in one direction or the other, so
/// that one list of calls serves for both. On loading, a missing element leaves the variable as it is; on
/// storing it is created. `path` is as in "requests/request".
class CSettingsExchange {
public:
    enum class Direction { Load, Store };

    CSettingsExchange(CXmlNode& parent, Direction direction) : m_parent(parent), m_direction(direction) {}

    bool IsLoading() const { return m_direction == Direction::Load; }

    /// `fallback` stands for an attribute that is missing or empty.
    void Text(std::string_view path, std::string_view name, std::string& value, std::string_view fallback = {});
    void Number(std::string_view path, std::string_view name, int& value, int fallback = 0);
    void YesNo(std::string_view path, std::string_view name, bool& value, bool fallback = false);
    void OneZero(std::string_view path, std::string_view name, bool& value, bool fallback = false);
    void TrueFalse(std::string_view path, std::string_view name, bool& value, bool fallback = false);
    void Secret(std::string_view path, std::string_view name, CSecret& value);

    /// For lists and other forms of a probe's own.
    CXmlNode& Element(std::string_view path) { return m_parent.EnsurePath(path); }
    bool Has(std::string_view path) const { return m_parent.FindPath(path) != nullptr; }

    /// Takes away an element directly below, as when settings of an older form have been converted.
    void Remove(std::string_view name) { m_parent.RemoveChild(m_parent.FindPath(name)); }

private:
    void Flag(std::string_view path, std::string_view name, bool& value, bool fallback, const char* on,
              const char* off);

    CXmlNode& m_parent;
    Direction m_direction;
};
