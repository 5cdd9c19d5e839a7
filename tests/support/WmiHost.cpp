#include "support/WmiHost.h"

#include "platform/Files.h"

CWmiHost::CWmiHost(const std::string& data) {
    SetData(data);
    WriteFile("users", std::string("CORP:monitor:") + kPassword + "\n");
    Restart();
}

void CWmiHost::SetData(const std::string& data) const {
    WriteFile("data.json", data);
}

void CWmiHost::Restart() {
    Stop();
    Start({"/usr/bin/python3",
           {QUORVANE_TEST_SUPPORT "/WmiHost.py", "127.0.0.1", "5985", (Folder() / "data.json").string(),
            (Folder() / "capture").string()},
           {},
           {{"NTLM_USER_FILE", (Folder() / "users").string()}}},
          5985);
}

std::string CWmiHost::Capture() const {
    return std::filesystem::exists(Folder() / "capture") ? ReadFile(Folder() / "capture") : std::string();
}

std::string CWmiHost::Actions() const {
    return std::filesystem::exists(Folder() / "actions") ? ReadFile(Folder() / "actions") : std::string();
}
