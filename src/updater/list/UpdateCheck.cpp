#include "updater/list/UpdateCheck.h"

#include "base/Text.h"
#include "updater/actions/Fetch.h"
#include "updater/list/Signature.h"
#include "updater/list/UpdateConfig.h"

namespace {

using Outcome = TUpdateCheck::Outcome;

constexpr std::chrono::seconds kTimeout{30};
constexpr size_t kMaxTextSize = 1 << 20;

std::string FetchText(std::string url, const CStopSignal& stop) {
    THttpRequest request = UpdateRequest(std::move(url));
    request.sizeLimit = kMaxTextSize;
    return Fetch(request, CDeadline(kTimeout, stop));
}

std::string FetchSignature(std::string listUrl, const CStopSignal& stop) {
    try {
        return FetchText(listUrl.insert(listUrl.find('?'), ".minisig"), stop);
    } catch (const CStatusError&) {
        return {};
    }
}

TUpdateCheck ReadList(const CUpdateConfig& config, const CStopSignal& stop) {
    // Servers expect this "?" even after another one.
    const std::string url = fmt::format("{}?pno={}", config.Address(), config.Number());
    const std::string text = FetchText(url, stop);
    if (FindNoCase(text, "<update") == std::string::npos)
        return {Outcome::NoInformation, kErrorInvalidData};
    if (!IsSignedBy(text, FetchSignature(url, stop), config.PublicKey())) {
        return {Outcome::Invalid, kErrorInvalidData,
                QCoreApplication::translate("UpdateCheck", "The list is not signed with the publisher's key.")
                    .toStdString()};
    }
    auto list = CUpdateList::Parse(text, CUpdatePaths(config.File().parent_path()));
    if (!list)
        return {Outcome::Invalid, kErrorInvalidData};
    return {Outcome::Listed, 0, {}, std::move(list)};
}

} // namespace

TUpdateCheck CheckForUpdate(const CUpdateConfig& config, const CStopSignal& stop) {
    if (config.Address().empty())
        return {Outcome::NoAddress, kErrorInvalidUrl};
    try {
        return ReadList(config, stop);
    } catch (const CStatusError& error) {
        return {Outcome::Unreachable, kErrorInvalidReply, error.what()};
    } catch (const CSystemError& error) {
        if (error.Code() == kErrorReplyTooLarge)
            return {Outcome::Invalid, kErrorInvalidData, ErrorText(error.Code())};
        return {Outcome::Unreachable, error.Code(), ErrorText(error.Code())};
    }
}

std::string FetchSummary(const std::string& address, const CStopSignal& stop) {
    try {
        return FetchText(address, stop);
    } catch (const std::runtime_error&) {
        return {};
    }
}
