#pragma once

#include "updater/actions/UpdateAction.h"
#include "updater/actions/UpdatePaths.h"

#include <memory>
#include <string>
#include <vector>

class CXmlNode;

/// An update as its publisher describes it, with the actions that install it.
class CUpdateList {
public:
    /// Nothing when the text is no list, or when any entry is refused: a file without its hash, a name that
    /// leads out of the update folder, or a service name that is none.
    static std::optional<CUpdateList> Parse(std::string_view text, const CUpdatePaths& paths);

    int Number() const { return m_number; }
    const std::string& Date() const { return m_date; }
    bool NeedsRestart() const { return m_needsRestart; }

    /// Empty unless it is an http or https address.
    const std::string& ReadmeAddress() const { return m_readmeAddress; }
    const std::string& SummaryAddress() const { return m_summaryAddress; }

    int TotalSteps() const;

    /// Ends at the first action that fails. Nothing is undone.
    bool RunAll(CUpdateObserver& observer);
    void CleanupAll();

private:
    bool AddActions(const CXmlNode& update, const CUpdatePaths& paths);

    int m_number = 0;
    std::string m_date;
    bool m_needsRestart = false;
    std::string m_readmeAddress;
    std::string m_summaryAddress;
    std::vector<std::unique_ptr<CUpdateAction>> m_actions;
};

bool IsWebAddress(std::string_view address);
