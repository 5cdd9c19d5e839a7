#include "support/Browser.h"

#include "platform/Files.h"
#include "platform/Process.h"
#include "support/Sandbox.h"

#include <QRegularExpression>
#include <QString>
#include <QUrl>

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <set>

namespace fs = std::filesystem;

namespace {

/// The local files that a text names in the attributes src, href and background, or in url(...).
std::vector<std::string> References(const std::string& text) {
    static const QRegularExpression kReference(
        R"re((?:\b(?:src|href|background)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>"']+)))|url\(\s*['"]?([^'")]+))re",
        QRegularExpression::CaseInsensitiveOption);
    std::vector<std::string> references;
    for (const auto& match : kReference.globalMatch(QString::fromStdString(text))) {
        QString reference;
        for (int group = 1; group <= 4 && reference.isEmpty(); ++group)
            reference = match.captured(group);
        const QUrl url(reference.trimmed());
        if (reference.isEmpty() || reference.startsWith('#') || !url.scheme().isEmpty() || url.path().isEmpty())
            continue;
        references.push_back(url.path().toStdString());
    }
    return references;
}

bool IsPage(const fs::path& file) {
    return file.extension() == ".htm" || file.extension() == ".html";
}

/// Runs headless Chromium on one address with these arguments, in a profile of the test's own.
TProcessResult Browser(const std::string& address, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--headless", "--disable-gpu", "--no-first-run",
                                         "--disable-background-networking", "--disable-component-update",
                                         "--disable-sync", "--user-data-dir=" + (HomeFolder() / "chromium").string()});
    if (geteuid() == 0)
        arguments.insert(arguments.begin(), "--no-sandbox");
    arguments.push_back(address);
    return RunProcess({.program = "chromium", .arguments = std::move(arguments)}, CDeadline(std::chrono::seconds(60)));
}

TProcessResult DumpDom(const fs::path& page) {
    return Browser("file://" + fs::absolute(page).string(),
                   {"--allow-file-access-from-files", "--enable-logging=stderr", "--v=0", "--dump-dom"});
}

} // namespace

std::string BrowserDom(const fs::path& page) {
    const TProcessResult result = DumpDom(page);
    return result.output + result.errorOutput;
}

std::vector<std::string> MissingFiles(const fs::path& page) {
    std::vector<std::string> missing;
    std::set<fs::path> seen{fs::absolute(page).lexically_normal()};
    std::vector<fs::path> waiting{*seen.begin()};
    while (!waiting.empty()) {
        const fs::path file = waiting.back();
        waiting.pop_back();
        const std::string text = IsPage(file) ? DumpDom(file).output : ReadFile(file);
        for (const std::string& reference : References(text)) {
            const fs::path target = (file.parent_path() / reference).lexically_normal();
            if (!fs::is_regular_file(target))
                missing.push_back(reference);
            else if ((IsPage(target) || target.extension() == ".css") && seen.insert(target).second)
                waiting.push_back(target);
        }
    }
    return missing;
}

std::string BrowserView(const std::string& address) {
    const TProcessResult result = Browser(address, {"--dump-dom"});
    if (result.exitCode != 0)
        throw std::runtime_error("chromium could not show " + address + ": " + result.errorOutput);
    return result.output;
}

void LookAtPage(const std::string& address, const std::string& name) {
    if (const char* folder = getenv("QUORVANE_SHOTS"))
        Browser(address, {"--window-size=1280,720", fmt::format("--screenshot={}/{}.png", folder, name)});
}
