#pragma once

#include "platform/Deadline.h"

#include <string>
#include <string_view>

/// Asks the browser service of a SQL Server host at UDP port 1434 at which TCP port a named instance listens.
/// Throws a TOdbcError when the host does not know the instance, and a CSystemError when it does not answer
/// before the deadline.
int LookUpInstancePort(const std::string& host, std::string_view instance, const CDeadline& deadline);

/// The TCP port of an instance in the browser's answer, "ServerName;H;InstanceName;I;...;tcp;1433;;" for each
/// instance; 0 when it is not there.
int FindInstancePort(std::string_view answer, std::string_view instance);
