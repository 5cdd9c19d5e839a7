#include "script/objects/ScriptRun.h"

#include "platform/Files.h"

#include <chrono>

CScriptRun::CScriptRun(std::string_view script, std::vector<std::string> words) {
    WriteFileAtomically(folder / "check.vbs", script);
    if (words.empty())
        words.push_back(folder.Path().string());
    words.insert(words.begin(), (folder / "check.vbs").string());
    result = RunProcess({ProgramFolder() / "vbsrun", words, folder.Path()}, CDeadline(std::chrono::seconds(60)));
}
