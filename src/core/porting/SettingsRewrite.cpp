#include "core/porting/SettingsRewrite.h"

#include "base/Text.h"
#include "base/XmlParser.h"

#include <functional>
#include <map>

namespace {

constexpr TXmlFormat kWithoutRoot{.tags = true, .attributes = true, .self = false};

using Rule = std::function<void(CXmlNode& isp)>;

void RemoveAttribute(CXmlNode* node, std::string_view name) {
    if (node)
        node->RemoveAttribute(name);
}

void RemoveElement(CXmlNode& parent, std::string_view name) {
    if (const CXmlNode* child = parent.FindChild(name))
        parent.RemoveChild(child);
}

/// An element appended at the end, with its attributes in this order.
CXmlNode& Append(CXmlNode& parent, std::string_view name,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> attributes) {
    CXmlNode& node = parent.AppendElement(name);
    for (const auto& [key, value] : attributes)
        node.SetAttribute(key, value);
    return node;
}

void AddAttributes(CXmlNode* node, std::initializer_list<std::pair<std::string_view, std::string_view>> attributes) {
    if (!node)
        return;
    for (const auto& [key, value] : attributes) {
        if (!node->HasAttribute(key))
            node->SetAttribute(key, value);
    }
}

const std::string& AttributeOf(const CXmlNode* node, std::string_view name) {
    static const std::string empty;
    return node ? node->GetAttribute(name) : empty;
}

void RewriteSmtp(CXmlNode& isp) {
    const CXmlNode* mail = isp.FindChild("mail");
    const CXmlNode* rcpt = isp.FindChild("rcpt");
    const bool use = AttributeOf(mail, "use") == "yes" && AttributeOf(rcpt, "use") == "yes";
    Append(isp, "send",
           {{"rcptto", AttributeOf(rcpt, "address")},
            {"mailfrom", AttributeOf(mail, "address")},
            {"use", use ? "yes" : "no"}});
    for (const char* name : {"helo", "mail", "rcpt"})
        RemoveElement(isp, name);
}

void RewritePop3(CXmlNode& isp) {
    const CXmlNode* login = isp.FindChild("login");
    Append(isp, "mboxcheck",
           {{"user", AttributeOf(login, "user")}, {"pass", AttributeOf(login, "pass")}, {"use", "no"}});
    RemoveElement(isp, "login");
    RemoveElement(isp, "trans");
}

void RewritePort(CXmlNode& isp) {
    RemoveElement(isp, "endmark");
    if (CXmlNode* greeting = isp.FindChild("greeting")) {
        greeting->SetAttribute("use", "no");
        AddAttributes(greeting, {{"text", ""}});
    }
    const CXmlNode* quit = isp.FindChild("quit");
    if (CXmlNode* request = isp.FindChild("request"); request && quit) {
        request->SetAttribute("use", quit->GetAttribute("use"), false);
        request->SetAttribute("text", quit->GetAttribute("text"), false);
    }
    RemoveElement(isp, "quit");
}

const std::map<std::string, Rule, TLessNoCase>& Rules25() {
    static const std::map<std::string, Rule, TLessNoCase> rules{
        {"dns",
         [](CXmlNode& isp) {
             RemoveAttribute(isp.FindChild("server"), "port");
             Append(isp, "dnsa", {{"list", ""}});
             Append(isp, "mailhost", {{"list", ""}});
         }},
        {"ftp",
         [](CXmlNode& isp) {
             RemoveElement(isp, "login");
             RemoveAttribute(isp.FindChild("server"), "port");
         }},
        {"http",
         [](CXmlNode& isp) {
             const CXmlNode* expressions = isp.FindChild("expressions");
             AddAttributes(expressions && expressions->ChildCount() > 0 ? expressions->GetChild(0) : nullptr,
                           {{"case", "no"}, {"constant", "no"}, {"md5digest", ""}});
         }},
        {"mssql",
         [](CXmlNode& isp) {
             AddAttributes(isp.FindChild("query"), {{"compare", ""}, {"check", "false"}});
             Append(isp, "logspace", {{"space", "80"}, {"check", "false"}});
             Append(isp, "dbspace", {{"space", "1024"}, {"check", "false"}});
         }},
        {"mysql",
         [](CXmlNode& isp) {
             AddAttributes(isp.FindChild("mysql"), {{"database", ""}});
             Append(isp, "query", {{"compare", ""}, {"text", ""}, {"check", "false"}});
         }},
        {"ping", [](CXmlNode& isp) { RemoveAttribute(isp.FindChild("server"), "port"); }},
        {"pop3", RewritePop3},
        {"port", RewritePort},
        {"smtp", RewriteSmtp},
    };
    return rules;
}

/// Values of the head stand in double quotes, so they are escaped as every attribute is.
std::string Escaped(std::string_view value) {
    std::string escaped;
    XmlEscape(escaped, value);
    return escaped;
}

} // namespace

const std::string_view kSettingsHead25 = "<poll fpoll=\"{}\" subname=\"{}\">\n"
                                         "</poll>\n"
                                         "\n"
                                         "<schedule>\n"
                                         "\t<day type=\"0\" dayofweek=\"FFFFFFF\"></day>\n"
                                         "\t<time type =\"0\" start=\"9\" end=\"17\"></time>\n"
                                         "</schedule>\n"
                                         "\n"
                                         "<alert>\n"
                                         "\n"
                                         "\t<notification id=\"{}\" name=\"{}\"></notification>\n"
                                         "\t<condition basediv=\"{}\" recentresult=\"{}\" recentfail=\"{}\" "
                                         "failsequence=\"{}\" interval=\"{}\"></condition>\n"
                                         "</alert>\n"
                                         "\n";

std::string ConvertSettings25(const TOldService25& service) {
    const std::unique_ptr<CXmlNode> old = ParseXml(service.settings);
    const std::string& pollFlag = AttributeOf(old ? old->FindChild("poll") : nullptr, "fpoll");

    std::string groupName;
    std::array<std::string, 5> conditions{"1", "5", "3", "3", "0"};
    const std::unique_ptr<CXmlNode> group = service.groupSettings ? ParseXml(*service.groupSettings) : nullptr;
    if (const CXmlNode* element = group ? group->FindChild("mnggroup") : nullptr) {
        groupName = element->GetAttribute("name");
        if (const CXmlNode* first = element->ChildCount() > 0 ? element->GetChild(0) : nullptr) {
            const char* names[] = {"basediv", "recentresult", "recentfail", "failsequence", "interval"};
            for (size_t i = 0; i < conditions.size(); ++i)
                conditions[i] = first->GetAttribute(names[i]);
        }
    }
    std::string text = fmt::format(fmt::runtime(kSettingsHead25), Escaped(pollFlag), Escaped(service.subName),
                                   service.groupId, Escaped(groupName), Escaped(conditions[0]), Escaped(conditions[1]),
                                   Escaped(conditions[2]), Escaped(conditions[3]), Escaped(conditions[4]));

    const auto rule = Rules25().find(service.type);
    if (rule == Rules25().end() || !old)
        return text;
    if (CXmlNode* isp = old->FindChild("isp"))
        rule->second(*isp);
    return text + old->ToString(kWithoutRoot);
}

std::string ConvertSettings30(std::string_view settings) {
    const std::unique_ptr<CXmlNode> tree = ParseXml(settings);
    if (!tree)
        return std::string(settings);
    if (CXmlNode* alert = tree->FindChild("alert")) {
        alert->RemoveAttribute("use");
        const CXmlNode* group = alert->FindChild("group");
        const std::string id = AttributeOf(group, "id");
        const std::string name = AttributeOf(group, "name");
        if (group)
            alert->RemoveChild(group);
        CXmlNode& notification = alert->AppendElement("notification");
        notification.SetAttribute("name", name);
        notification.SetAttribute("id", id);
    }
    return tree->ToString(kWithoutRoot);
}

std::string ConvertGroup25(std::string_view settings) {
    const std::unique_ptr<CXmlNode> tree = ParseXml(settings);
    if (!tree)
        return std::string(settings);
    if (CXmlNode* group = tree->FindChild("mnggroup")) {
        group->RemoveAttribute("name");
        for (int i = 0; i < group->ChildCount(); ++i) {
            CXmlNode& method = *group->GetChild(i);
            if (!method.IsElement())
                continue;
            const std::string id = method.GetAttribute("id");
            for (const char* name : {"basediv", "interval", "recentfail", "recentresult", "failsequence"})
                method.RemoveAttribute(name);
            if (id == "1") {
                for (const char* name : {"server", "account", "password"})
                    method.RemoveAttribute(name);
            }
            if (id == "4" && method.HasAttribute("parameter")) {
                std::string parameter = method.GetAttribute("parameter");
                for (const auto& [from, to] : {std::pair{"$group", "%g"},
                                               {"$server", "%d"},
                                               {"$service", "%s"},
                                               {"$state", "%w"},
                                               {"$retcode", "%c"},
                                               {"$retmsg", "%m"}})
                    parameter = ReplaceAll(parameter, from, to);
                method.SetAttribute("parameter", parameter);
            }
        }
    }
    return tree->ToString(kWithoutRoot);
}

std::string RenameGroupElements(std::string_view settings) {
    std::string text(settings);
    for (const auto& [from, to] : {std::pair{"<mnggroup", "<notifications"},
                                   {"</mnggroup>", "</notifications>"},
                                   {"name=\"beep\"", "name=\"sound\""},
                                   {"name=\"winmsg\"", "name=\"winpopup\""}})
        text = ReplaceAll(text, from, to);
    return text;
}

std::string RenameServiceType(std::string_view type) {
    static const std::map<std::string, std::string, std::less<>> renamed{
        {"WMI CPU", "Windows CPU"},           {"WMI Disk", "Windows Disk"},     {"WMI Event", "Windows Event"},
        {"WMI Filesize", "Windows Filesize"}, {"WMI Memory", "Windows Memory"}, {"WMI Network", "Windows Network"},
        {"WMI Process", "Windows Process"},
    };
    // The port probe of 2.5 was called so; no plug-in answers to that name now.
    if (EqualsNoCase(type, "port"))
        return "TCP PORT";
    const auto found = renamed.find(type);
    return found != renamed.end() ? found->second : std::string(type);
}
