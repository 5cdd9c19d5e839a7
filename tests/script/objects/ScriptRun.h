#pragma once

#include "platform/Folders.h"
#include "platform/Process.h"

#include <string>
#include <vector>

/// Runs a script through vbsrun, from a file in a folder of its own.
class CScriptRun {
public:
    explicit CScriptRun(std::string_view script, std::vector<std::string> words = {});

    TProcessResult result;
    CTemporaryFolder folder; ///< where the script lies; the script's first word names it unless words are given
};
