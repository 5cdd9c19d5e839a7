#pragma once

#include "contract/ProbeExports.h"
#include "support/Waiting.h"
#include "support/Windows.h"

#include <gmock/gmock.h>

#include <memory>

void PrintTo(const TPollOutcome& outcome, std::ostream* out);
void PrintTo(const TInfoRow& row, std::ostream* out);

testing::Matcher<TPollOutcome> IsResult(int status, const testing::Matcher<std::string>& code,
                                        const testing::Matcher<std::string>& message = testing::_);

/// A service of a real plug-in, loaded from the program folder as the station loads it.
class CLoadedProbe {
public:
    static constexpr TPollLimits kGenerousLimits{20s, 60s};

    /// `server` holds further attributes of that element, and `isp` further elements beside it.
    explicit CLoadedProbe(const std::string& plugin, std::string_view server = {}, std::string_view isp = {},
                          std::string_view host = "127.0.0.1");

    CExtService* operator->() const { return m_service.get(); }
    TExtServiceInfo Info() const;

    TPollOutcome Poll(const TPollLimits& limits = kGenerousLimits) const { return m_service->Poll(limits); }

    /// An attribute of the settings as they would be stored now, e.g. at "isp/server".
    std::string Stored(std::string_view path, std::string_view name) const;

    /// Opens the sheet, with the notification groups 1 "ops" and 2 "desk", and hands it to `edit`. Then
    /// presses OK, and returns whether that closed the sheet.
    bool Configure(CUser& user, const CUser::Handler& edit) const;

    /// Looks at every page in both languages.
    void ExpectPagesFit() const;

private:
    std::string m_plugin;
    void* m_library;
    std::shared_ptr<CExtService> m_service;
};
