#pragma once

#include "base/Text.h"

#include <QCoreApplication>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

/// `what()` is fit to show: why a file cannot be imported.
class CImportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One row of a table of another configuration file. A missing column and a null read as the empty text.
class CSourceRow {
public:
    void Set(std::string_view column, std::string value) { m_values[std::string(column)] = std::move(value); }

    const std::string& Text(std::string_view column) const;
    int Int(std::string_view column) const { return LeadingInt(Text(column)); }

private:
    std::map<std::string, std::string, TLessNoCase> m_values;
};

/// Only the rows whose column holds that number.
struct TRowFilter {
    std::string column;
    int value = 0;
};

/// A configuration file that is read, never written, one row at a time.
class CSourceDatabase {
public:
    /// Stops early when it returns false.
    using RowHandler = std::function<bool(const CSourceRow&)>;

    virtual ~CSourceDatabase() = default;

    virtual bool HasTable(std::string_view table) = 0;

    /// Throws a CImportError when the table is missing or cannot be read.
    virtual void ForEachRow(std::string_view table, const std::optional<TRowFilter>& filter,
                            const RowHandler& onRow) = 0;
};

/// Opens a file of our own (SQLite) or an older Jet file read-only, telling them apart by their first bytes.
/// Throws a CImportError for anything else.
std::unique_ptr<CSourceDatabase> OpenSourceDatabase(const std::filesystem::path& file);
