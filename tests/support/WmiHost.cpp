#include "support/WmiHost.h"

#include "platform/Files.h"

#include <map>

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
    std::map<std::string, std::string> environment{{"NTLM_USER_FILE", (Folder() / "users").string()}};
    if (!m_keytab.empty())
        environment.emplace("KRB5_KTNAME", "FILE:" + m_keytab);
    Start({"/usr/bin/python3",
           {QUORVANE_TEST_SUPPORT "/WmiHost.py", "127.0.0.1", "5985", (Folder() / "data.json").string(),
            (Folder() / "capture").string()},
           {},
           std::move(environment)},
          5985);
}

void CWmiHost::AcceptKerberos(const std::string& keytab) {
    m_keytab = keytab;
    Restart();
}

std::string CWmiHost::Logons() const {
    return std::filesystem::exists(Folder() / "logons") ? ReadFile(Folder() / "logons") : std::string();
}

std::string CWmiHost::Capture() const {
    return std::filesystem::exists(Folder() / "capture") ? ReadFile(Folder() / "capture") : std::string();
}

std::string CWmiHost::Actions() const {
    return std::filesystem::exists(Folder() / "actions") ? ReadFile(Folder() / "actions") : std::string();
}
