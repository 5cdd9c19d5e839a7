#pragma once

#include <string>
#include <string_view>

/// "KEYWORD=value;", with the value in braces when it holds what would end it or add keywords. Throws a
/// TOdbcError for a value that holds "};": the drivers read such a value only up to there.
std::string OdbcItem(std::string_view keyword, std::string_view value);

/// A stored connection string as the driver manager takes it. One that names a DSN, a DRIVER or a FILEDSN
/// passes as it is. One in the older form "Provider=...;Data Source=...;User ID=...;Password=...;" is
/// translated: the provider is dropped, Data Source becomes DSN, User ID UID and Password PWD, and the other
/// keywords pass. A string that names no data source (nor a driver) throws a TOdbcError.
std::string ToOdbcConnectionString(std::string_view stored);

/// The value of the first item of that keyword, in any case, without the braces around it; empty when there is
/// none. Meant for values without semicolons, such as a driver's name.
std::string OdbcValue(std::string_view connectionString, std::string_view keyword);

/// A value for the older form: in double quotes, doubled inside, when it holds a semicolon or begins with a quote.
std::string AdoValue(std::string_view value);
