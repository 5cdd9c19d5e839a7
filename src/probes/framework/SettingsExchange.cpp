#include "probes/framework/SettingsExchange.h"

#include "base/Text.h"

void CSettingsExchange::Text(std::string_view path, std::string_view name, std::string& value,
                             std::string_view fallback) {
    if (!IsLoading())
        Element(path).SetAttribute(name, value);
    else if (const CXmlNode* element = m_parent.FindPath(path))
        value = element->GetAttribute(name).empty() ? fallback : element->GetAttribute(name);
}

void CSettingsExchange::Number(std::string_view path, std::string_view name, int& value, int fallback) {
    std::string text = std::to_string(value);
    Text(path, name, text, std::to_string(fallback));
    if (IsLoading())
        value = LeadingInt(text);
}

void CSettingsExchange::YesNo(std::string_view path, std::string_view name, bool& value, bool fallback) {
    Flag(path, name, value, fallback, "yes", "no");
}

void CSettingsExchange::OneZero(std::string_view path, std::string_view name, bool& value, bool fallback) {
    Flag(path, name, value, fallback, "1", "0");
}

void CSettingsExchange::TrueFalse(std::string_view path, std::string_view name, bool& value, bool fallback) {
    Flag(path, name, value, fallback, "true", "false");
}

void CSettingsExchange::Secret(std::string_view path, std::string_view name, CSecret& value) {
    std::string text = value.Stored();
    Text(path, name, text);
    value = CSecret::FromStored(std::move(text));
}

void CSettingsExchange::Flag(std::string_view path, std::string_view name, bool& value, bool fallback, const char* on,
                             const char* off) {
    std::string text = value ? on : off;
    Text(path, name, text, fallback ? on : off);
    if (IsLoading())
        value = text == on;
}
