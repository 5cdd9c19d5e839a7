#pragma once

#include <span>
#include <string>
#include <string_view>

/// One service of an HTML view, as its pages show it.
struct THtmlViewEntry {
    std::string group;
    int serviceId = 0;
    std::string server; ///< its name, or its address
    std::string service;
    int rtt = 0;
    int status = 0; ///< 0 for a service that is off, and once monitoring has stopped
    std::string code;
    std::string message;
};

/// What the contents template gets as "param": for each entry its eight fields, each ended by a line feed but
/// the last, and the entry by ";". Line breaks and ";" inside a field become blanks, so that no text of a peer
/// can end a field or forge an entry.
std::string FormatViewStatus(std::span<const THtmlViewEntry> entries);

/// The script that fills the tree menu of a view: a folder for each run of entries of one group and, inside it,
/// of one server, and a leaf for each service. Each folder leads to its first service on the contents page.
/// Every text is a JavaScript string.
std::string HtmlViewMenuScript(std::span<const THtmlViewEntry> entries, std::string_view contentsFile);

/// Whether a view's name can name its files: not empty, and without control characters, "..", or any of
/// \ / : * ? " < > |.
bool IsValidViewName(std::string_view name);
