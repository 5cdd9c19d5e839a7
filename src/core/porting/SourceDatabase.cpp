#include "core/porting/SourceDatabase.h"

#include "core/settings/Database.h"

#include <QCoreApplication>

#include <mdbtools.h>

#include <fstream>

namespace {

constexpr std::string_view kSqliteMagic{"SQLite format 3\0", 16};

// A Jet file names its engine at byte 4.
constexpr size_t kJetMagicOffset = 4;
constexpr std::string_view kJetMagic{"Standard Jet DB\0", 16};

/// Room for the longest settings text that a memo of an older file may hold.
constexpr size_t kBindSize = 1 << 20;

QString Tr(const char* text) {
    return QCoreApplication::translate("CSourceDatabase", text);
}

[[noreturn]] void ThrowUnreadable(const std::filesystem::path& file, std::string_view why) {
    throw CImportError(
        Fill(Tr(QT_TRANSLATE_NOOP("CSourceDatabase", "%1 cannot be imported: %2")), file.string(), why).toStdString());
}

std::string ReadHead(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        ThrowUnreadable(file, Tr(QT_TRANSLATE_NOOP("CSourceDatabase", "the file cannot be opened.")).toStdString());
    std::string head(kJetMagicOffset + kJetMagic.size(), '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    return head;
}

template <class Work>
auto Guarded(const Work& work) {
    try {
        return work();
    } catch (const CDatabaseError& error) {
        throw CImportError(error.what());
    }
}

class CSqliteSource final : public CSourceDatabase {
public:
    explicit CSqliteSource(const std::filesystem::path& file) : m_database(file, CDatabase::Access::ReadOnly) {}

    bool HasTable(std::string_view table) override {
        return Guarded([&] {
            return m_database.QueryId("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?", {table}) >
                   0;
        });
    }

    void ForEachRow(std::string_view table, const std::optional<TRowFilter>& filter, const RowHandler& onRow) override {
        // The table and the column are ours, never read from the file.
        std::string sql = fmt::format("SELECT * FROM \"{}\"", table);
        if (filter)
            sql += fmt::format(" WHERE \"{}\" = ?", filter->column);
        sql += " ORDER BY rowid";
        bool going = true;
        Guarded([&] {
            m_database.Query(sql, filter ? SqlValues{filter->value} : SqlValues{}, [&](const CSqlRow& row) {
                if (!going)
                    return;
                CSourceRow values;
                for (int column = 0; column < row.ColumnCount(); ++column)
                    values.Set(row.ColumnName(column), row.Text(column));
                going = onRow(values);
            });
            return true;
        });
    }

private:
    CDatabase m_database;
};

class CJetSource final : public CSourceDatabase {
public:
    explicit CJetSource(const std::filesystem::path& file)
        : m_file(file), m_handle(mdb_open(file.c_str(), MDB_NOFLAGS), &mdb_close) {
        if (!m_handle || !mdb_read_catalog(m_handle.get(), MDB_TABLE))
            ThrowUnreadable(file, Tr(QT_TRANSLATE_NOOP("CSourceDatabase", "it is no whole database.")).toStdString());
        mdb_set_bind_size(m_handle.get(), kBindSize);
    }

    bool HasTable(std::string_view table) override {
        for (unsigned i = 0; i < m_handle->num_catalog; ++i) {
            const auto* entry = static_cast<const MdbCatalogEntry*>(g_ptr_array_index(m_handle->catalog, i));
            if (entry->object_type == MDB_TABLE && EqualsNoCase(entry->object_name, table))
                return true;
        }
        return false;
    }

    void ForEachRow(std::string_view table, const std::optional<TRowFilter>& filter, const RowHandler& onRow) override {
        std::string name(table);
        const std::unique_ptr<MdbTableDef, void (*)(MdbTableDef*)> definition(
            mdb_read_table_by_name(m_handle.get(), name.data(), MDB_TABLE), &mdb_free_tabledef);
        if (!definition || !mdb_read_columns(definition.get()))
            ThrowUnreadable(
                m_file,
                Fill(Tr(QT_TRANSLATE_NOOP("CSourceDatabase", "the table %1 cannot be read.")), table).toStdString());
        mdb_rewind_table(definition.get());

        const unsigned count = definition->num_cols;
        std::vector<std::string> buffers(count, std::string(kBindSize, '\0'));
        std::vector<int> lengths(count);
        for (unsigned column = 0; column < count; ++column)
            mdb_bind_column(definition.get(), static_cast<int>(column + 1), buffers[column].data(), &lengths[column]);

        // The handle has one page buffer, so a look-up while these rows are handled would disturb the walk.
        std::vector<CSourceRow> rows;
        while (mdb_fetch_row(definition.get())) {
            CSourceRow row;
            for (unsigned column = 0; column < count; ++column) {
                const auto* info = static_cast<const MdbColumn*>(g_ptr_array_index(definition->columns, column));
                const size_t length = std::min<size_t>(std::max(lengths[column], 0), kBindSize);
                row.Set(info->name, std::string(buffers[column].data(), strnlen(buffers[column].data(), length)));
            }
            if (!filter || row.Int(filter->column) == filter->value)
                rows.push_back(std::move(row));
        }
        for (const CSourceRow& row : rows) {
            if (!onRow(row))
                break;
        }
    }

private:
    std::filesystem::path m_file;
    std::unique_ptr<MdbHandle, void (*)(MdbHandle*)> m_handle;
};

} // namespace

const std::string& CSourceRow::Text(std::string_view column) const {
    static const std::string empty;
    const auto found = m_values.find(column);
    return found != m_values.end() ? found->second : empty;
}

std::unique_ptr<CSourceDatabase> OpenSourceDatabase(const std::filesystem::path& file) {
    const std::string head = ReadHead(file);
    if (head.starts_with(kSqliteMagic))
        return std::make_unique<CSqliteSource>(file);
    if (head.size() >= kJetMagicOffset + kJetMagic.size() && head.substr(kJetMagicOffset) == kJetMagic)
        return std::make_unique<CJetSource>(file);
    ThrowUnreadable(file, Tr(QT_TRANSLATE_NOOP("CSourceDatabase", "it is no configuration file.")).toStdString());
}
