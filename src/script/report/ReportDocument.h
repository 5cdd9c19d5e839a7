#pragma once

#include "script/objects/ScriptObject.h"

#include <filesystem>
#include <string>
#include <vector>

/// What a document holds before it is written: pages of headings, paragraphs, pictures and rows. A text
/// document runs its pages on, a presentation makes each a slide, a spreadsheet each a sheet of its rows.
class CDocumentContent {
public:
    static constexpr size_t kMaxSheetRows = 65536;

    void Page(std::string title);
    void Heading(std::string text, int level);
    void Paragraph(std::string text);
    void Picture(const std::filesystem::path& pngFile);
    void Row(std::vector<std::string> cells, bool header = false);

    enum class Kind { Text, Presentation, Spreadsheet };

    /// The flat ODF document: the template's (a flat ODF text) with its body replaced, or a plain one.
    std::string FlatOdf(Kind kind, std::string_view templateOdf = {}) const;

    /// Writes `file`, whose extension .doc, .ppt or .xls says the kind, through LibreOffice in a profile of
    /// its own. `templateFile`, when given, lends its styles and master pages. Throws a CSystemError, or a
    /// std::runtime_error that names LibreOffice when it is missing.
    void Save(const std::filesystem::path& file, const std::filesystem::path& templateFile = {}) const;

private:
    struct TBlock {
        enum class Type { Heading, Paragraph, Picture, Row, HeaderRow } type;
        int level = 1;
        std::vector<std::string> texts;
    };
    struct TPage {
        std::string title;
        std::vector<TBlock> blocks;
        size_t rows = 0;
        std::string series; ///< the title of the first sheet of a run of full ones
        int part = 0;       ///< the number of this sheet in that run, 0 for the first
    };

    TPage& Current();
    std::string TextBody() const;
    std::string PresentationBody(std::string_view masterPage) const;
    std::string SpreadsheetBody() const;

    std::vector<TPage> m_pages;
};

/// Has the desktop open `file` in the program that the user chose for its kind, through xdg-open, or through
/// the program that QUORVANE_OPENER names when it is set. Nobody waits for it. Throws a CSystemError when the
/// opener cannot be started.
void OpenOnDesktop(const std::filesystem::path& file);

/// Quorvane.ReportDocument: Page(title), Heading(text[, level]), Paragraph(text), Picture(pngFile),
/// Row(array[, header]), Save(file[, template]) and Open(file), which shows a saved document to the user.
class CReportDocument final : public CScriptObject {
public:
    static constexpr std::u16string_view kProgId = u"Quorvane.ReportDocument";

    CReportDocument();

private:
    CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> args) override;

    CDocumentContent m_content;
};
