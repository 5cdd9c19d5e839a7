#pragma once

#include "base/XmlNode.h"

#include <memory>
#include <string>
#include <vector>

/// The attribute `id` of a `method` element.
enum NotifyMethod : int {
    kMethodWinPopup,
    kMethodEmail,
    kMethodSms,
    kMethodSound,
    kMethodExe,
    kMethodVbs,
    kMethodSmsInter,
    kMethodCount,
};

/// The attribute `name` of a `method` element, by its id.
constexpr std::string_view kMethodNames[kMethodCount] = {"winpopup", "email", "sms",      "sound",
                                                         "exe",      "vbs",   "sms_inter"};

/// Who is told of an alert, and how: one element `notifications` with a child `method` for each way of
/// delivery. It never changes and is cheap to copy, so an alert in delivery is not touched by an edit.
class CNotifyGroupConfig {
public:
    explicit CNotifyGroupConfig(std::string text = {});

    const std::string& GetText() const { return m_text; }

    /// The container of the text's elements; null when the text is malformed.
    const CXmlNode* GetRoot() const { return m_root.get(); }

    std::string GetDescription() const;

    /// False for a group that was made to hold a single method.
    bool IsGroup() const;

    /// -1 when there is no method.
    int GetFirstMethodId() const;

    /// In the order of the text, whether they are in use or not.
    std::vector<int> GetMethodIds() const;

    /// The element of that method, or null.
    const CXmlNode* FindMethod(int methodId) const;

private:
    std::vector<CXmlNode*> Methods() const;

    std::string m_text;
    std::shared_ptr<const CXmlNode> m_root;
    const CXmlNode* m_notifications;
};
