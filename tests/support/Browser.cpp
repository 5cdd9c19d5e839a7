#include "support/Browser.h"

#include "support/Sandbox.h"

#include <fmt/format.h>
#include <unistd.h>

namespace {

std::string Browser(const std::string& address, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--headless", "--disable-gpu", "--no-first-run",
                                         "--disable-background-networking", "--disable-component-update",
                                         "--disable-sync", "--user-data-dir=" + (HomeFolder() / "chromium").string()});
    if (geteuid() == 0)
        arguments.insert(arguments.begin(), "--no-sandbox");
    arguments.push_back(address);
    return RunTool("chromium", arguments);
}

} // namespace

std::string BrowserView(const std::string& address) {
    return Browser(address, {"--dump-dom"});
}

void LookAtPage(const std::string& address, const std::string& name) {
    if (const char* folder = getenv("QUORVANE_SHOTS"))
        Browser(address, {"--window-size=1280,720", fmt::format("--screenshot={}/{}.png", folder, name)});
}
