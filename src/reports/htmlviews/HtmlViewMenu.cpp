#include "reports/htmlviews/HtmlViewMenu.h"

#include "base/Text.h"

#include <algorithm>

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string Field(std::string_view text) {
    return ReplaceAny(text, ";\r\n", ' ');
}

/// 0 not polled, 1 normal, 2 failing; a folder has the worst of its services.
int Kind(int status) {
    return std::clamp(status, 0, 2);
}

class CMenuWriter {
public:
    explicit CMenuWriter(std::string_view contentsFile) : m_contents(contentsFile) {
        m_script = fmt::format("foldersTree = gFld(\"Quorvane\", {}, 0, 0){}", QuoteJavaScript(m_contents), kLineEnd);
    }

    void Add(const THtmlViewEntry& entry) {
        const bool newGroup = !m_inGroup || entry.group != m_group;
        if (newGroup || entry.server != m_server)
            EndServer();
        if (newGroup) {
            EndGroup();
            m_group = entry.group;
            m_groupLink = entry.serviceId;
            m_inGroup = true;
        }
        if (!m_inServer) {
            m_server = entry.server;
            m_serverLink = entry.serviceId;
            m_inServer = true;
        }
        const int kind = Kind(entry.status);
        m_services += fmt::format("\t\t\tinsDoc(D{}, gLnk(0, {}, {}, {})){}", m_serverNumber,
                                  QuoteJavaScript(entry.service), Link(entry.serviceId), kind, kLineEnd);
        m_serverState = std::max(m_serverState, kind);
        m_groupState = std::max(m_groupState, kind);
    }

    std::string Finish() {
        EndServer();
        EndGroup();
        return std::move(m_script);
    }

private:
    std::string Link(int serviceId) const { return QuoteJavaScript(fmt::format("{}#{}", m_contents, serviceId)); }

    void EndServer() {
        if (!m_inServer)
            return;
        m_serverBlock +=
            fmt::format("\t\tD{} = insFld(SG{}, gFld({}, {}, 2, {})){}{}", m_serverNumber, m_groupNumber,
                        QuoteJavaScript(m_server), Link(m_serverLink), m_serverState, kLineEnd, m_services);
        m_services.clear();
        m_serverState = 0;
        m_inServer = false;
        ++m_serverNumber;
    }

    void EndGroup() {
        if (!m_inGroup)
            return;
        m_script += fmt::format("\tSG{} = insFld(foldersTree, gFld({}, {}, 1, {})){}{}", m_groupNumber,
                                QuoteJavaScript(m_group), Link(m_groupLink), m_groupState, kLineEnd, m_serverBlock);
        m_serverBlock.clear();
        m_groupState = 0;
        m_inGroup = false;
        ++m_groupNumber;
    }

    std::string m_contents;
    std::string m_script;
    std::string m_group;
    std::string m_server;
    std::string m_services;
    std::string m_serverBlock;
    bool m_inGroup = false;
    bool m_inServer = false;
    int m_groupNumber = 0;
    int m_serverNumber = 0;
    int m_groupLink = 0;
    int m_serverLink = 0;
    int m_groupState = 0;
    int m_serverState = 0;
};

} // namespace

std::string FormatViewStatus(std::span<const THtmlViewEntry> entries) {
    std::string status;
    for (const THtmlViewEntry& entry : entries)
        status +=
            fmt::format("{}\n{}\n{}\n{}\n{}\n{}\n{}\n{};", Field(entry.group), entry.serviceId, Field(entry.server),
                        Field(entry.service), entry.rtt, entry.status, Field(entry.code), Field(entry.message));
    return status;
}

std::string HtmlViewMenuScript(std::span<const THtmlViewEntry> entries, std::string_view contentsFile) {
    CMenuWriter writer(contentsFile);
    for (const THtmlViewEntry& entry : entries)
        writer.Add(entry);
    return writer.Finish();
}

bool IsValidViewName(std::string_view name) {
    constexpr std::string_view kForbidden = "\\/:*?\"<>|";
    return !name.empty() && name.find("..") == std::string_view::npos && std::ranges::none_of(name, [&](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f || kForbidden.find(c) != std::string_view::npos;
    });
}
