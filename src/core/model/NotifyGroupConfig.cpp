#include "core/model/NotifyGroupConfig.h"

#include "base/Text.h"
#include "base/XmlParser.h"

namespace {

int MethodId(const CXmlNode* method) {
    return LeadingInt(method->GetAttribute("id"));
}

} // namespace

CNotifyGroupConfig::CNotifyGroupConfig(std::string text)
    : m_text(std::move(text)),
      m_root(ParseXml(m_text)),
      m_notifications(m_root ? m_root->FindChild("notifications") : nullptr) {}

std::string CNotifyGroupConfig::GetDescription() const {
    return m_notifications ? m_notifications->GetAttribute("desc") : std::string();
}

bool CNotifyGroupConfig::IsGroup() const {
    return !m_notifications || m_notifications->GetAttribute("group") != "no";
}

int CNotifyGroupConfig::GetFirstMethodId() const {
    const std::vector<int> ids = GetMethodIds();
    return ids.empty() ? -1 : ids.front();
}

std::vector<int> CNotifyGroupConfig::GetMethodIds() const {
    std::vector<int> ids;
    std::ranges::transform(Methods(), std::back_inserter(ids), MethodId);
    return ids;
}

const CXmlNode* CNotifyGroupConfig::FindMethod(int methodId) const {
    const std::vector<CXmlNode*> methods = Methods();
    const auto found = std::ranges::find(methods, methodId, MethodId);
    return found != methods.end() ? *found : nullptr;
}

std::vector<CXmlNode*> CNotifyGroupConfig::Methods() const {
    return m_notifications ? m_notifications->FindChildren("method") : std::vector<CXmlNode*>();
}
