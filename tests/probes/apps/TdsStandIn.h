#pragma once

#include "support/ScriptedPeer.h"

/// What the stand-in for a SQL Server answers.
struct TTdsReplies {
    float logSpaceUsed = 0; ///< percent, of the database "shop"
    std::string databaseSize = "1.00 MB";
    std::string refusedUser = "intruder";
};

/// Speaks enough of TDS 7.4 for a client to log in, without encryption, and to read the reports of log space
/// and database size. Every other batch gets an empty answer.
CScriptedPeer::Script TdsStandIn(TTdsReplies replies);
