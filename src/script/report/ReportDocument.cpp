#include "script/report/ReportDocument.h"

#include "base/Text.h"
#include "platform/Deadline.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Process.h"

#include <QByteArray>
#include <QImageReader>

#include <fmt/format.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::minutes kConversionTime{3};
constexpr double kPictureWidthCm = 16;

constexpr std::string_view kNamespaces =
    R"(xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
    R"(xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" )"
    R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" )"
    R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" )"
    R"(xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" )"
    R"(xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" )"
    R"(xmlns:xlink="http://www.w3.org/1999/xlink" )"
    R"(xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" )"
    R"(xmlns:presentation="urn:oasis:names:tc:opendocument:xmlns:presentation:1.0" )"
    R"(office:version="1.3")";

struct TKindInfo {
    const char* extension;
    const char* flatExtension;
    const char* filter;
    const char* mimeType;
    const char* bodyElement;
};

constexpr TKindInfo kKinds[] = {
    {".doc", ".fodt", "doc:MS Word 97", "application/vnd.oasis.opendocument.text", "office:text"},
    {".ppt", ".fodp", "ppt:MS PowerPoint 97", "application/vnd.oasis.opendocument.presentation", "office:presentation"},
    {".xls", ".fods", "xls:MS Excel 97", "application/vnd.oasis.opendocument.spreadsheet", "office:spreadsheet"},
};

const TKindInfo& Info(CDocumentContent::Kind kind) {
    return kKinds[static_cast<int>(kind)];
}

/// Text as XML character data; characters that XML cannot hold become blanks.
std::string Xml(std::string_view text) {
    std::string xml;
    xml.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            xml += "&amp;";
            break;
        case '<':
            xml += "&lt;";
            break;
        case '>':
            xml += "&gt;";
            break;
        case '"':
            xml += "&quot;";
            break;
        default:
            xml += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
    }
    return xml;
}

constexpr std::string_view kOwnStyles =
    R"(<style:style style:name="QHead" style:family="table-cell"><style:table-cell-properties fo:background-color="#e9eef5"/>)"
    R"(<style:text-properties fo:font-weight="bold"/></style:style>)"
    R"(<style:style style:name="QPicture" style:family="graphic"><style:graphic-properties style:wrap="none" )"
    R"(style:vertical-pos="top" style:horizontal-pos="center" style:horizontal-rel="paragraph" draw:fill="none" )"
    R"(draw:stroke="none"/></style:style>)"
    R"(<style:style style:name="QBox" style:family="graphic"><style:graphic-properties draw:fill="none" )"
    R"(draw:stroke="none"/></style:style>)"
    R"(<style:style style:name="QTitle" style:family="paragraph"><style:text-properties fo:font-size="26pt" )"
    R"(fo:font-weight="bold"/></style:style>)"
    R"(<style:style style:name="QLine" style:family="paragraph"><style:text-properties fo:font-size="14pt"/>)"
    R"(</style:style>)";

std::string PictureFrame(const fs::path& png, double widthCm, std::string_view anchor) {
    QImageReader reader(QString::fromStdString(png.string()));
    const QSize size = reader.size();
    if (!size.isValid() || size.width() <= 0)
        return {};
    const double heightCm = widthCm * size.height() / size.width();
    const QByteArray data = QByteArray::fromStdString(ReadFile(png)).toBase64();
    return fmt::format(R"(<draw:frame draw:style-name="QPicture" {} svg:width="{:.2f}cm" svg:height="{:.2f}cm">)"
                       R"(<draw:image><office:binary-data>{}</office:binary-data></draw:image></draw:frame>)",
                       anchor, widthCm, heightCm, data.toStdString());
}

/// The part of `xml` from the start of `open` to the end of `close`, or nothing.
std::string_view Element(std::string_view xml, std::string_view open, std::string_view close) {
    const size_t begin = xml.find(open);
    const size_t end = begin == std::string_view::npos ? begin : xml.find(close, begin);
    if (end == std::string_view::npos)
        return {};
    return xml.substr(begin, end + close.size() - begin);
}

std::string FirstMasterPage(std::string_view xml) {
    constexpr std::string_view kMark = R"(<style:master-page style:name=")";
    const size_t at = xml.find(kMark);
    if (at == std::string_view::npos)
        return "Default";
    const size_t end = xml.find('"', at + kMark.size());
    return std::string(xml.substr(at + kMark.size(), end - at - kMark.size()));
}

/// Runs LibreOffice without a window, with a profile of its own so that a running office is not disturbed.
void Convert(const fs::path& source, std::string_view filter, const fs::path& outFolder, const fs::path& profile) {
    TCommand command{.program = "soffice",
                     .arguments = {"--headless", "--norestore", "--nolockcheck",
                                   "-env:UserInstallation=file://" + profile.string(), "--convert-to",
                                   std::string(filter), "--outdir", outFolder.string(), source.string()}};
    TProcessResult result;
    try {
        result = RunProcess(command, CDeadline(kConversionTime));
    } catch (const CSystemError& error) {
        if (error.Code() == kErrorFileNotFound)
            throw std::runtime_error(fmt::format(
                "LibreOffice (soffice) is needed to write {}, and it is not installed.", source.filename().string()));
        throw;
    }
    if (result.exitCode != 0)
        throw std::runtime_error(
            fmt::format("LibreOffice could not convert {}: {}", source.filename().string(), result.errorOutput));
}

} // namespace

void OpenOnDesktop(const fs::path& file) {
    const char* opener = std::getenv("QUORVANE_OPENER");
    StartDetached({.program = opener && *opener ? fs::path(opener) : fs::path("xdg-open"),
                   .arguments = {fs::absolute(file).string()}});
}

CDocumentContent::TPage& CDocumentContent::Current() {
    if (m_pages.empty())
        m_pages.emplace_back();
    return m_pages.back();
}

void CDocumentContent::Page(std::string title) {
    std::string series = title;
    m_pages.push_back({std::move(title), {}, 0, std::move(series), 0});
}

void CDocumentContent::Heading(std::string text, int level) {
    Current().blocks.push_back({TBlock::Type::Heading, std::clamp(level, 1, 6), {std::move(text)}});
}

void CDocumentContent::Paragraph(std::string text) {
    Current().blocks.push_back({TBlock::Type::Paragraph, 1, {std::move(text)}});
}

void CDocumentContent::Picture(const fs::path& pngFile) {
    Current().blocks.push_back({TBlock::Type::Picture, 1, {pngFile.string()}});
}

void CDocumentContent::Row(std::vector<std::string> cells, bool header) {
    // A sheet of the old format holds 65,536 rows; the rows go on in a sheet of the same name and a number.
    if (Current().rows == kMaxSheetRows) {
        const std::string series = Current().series.empty() ? "Sheet" : Current().series;
        const int part = Current().part + 1;
        m_pages.push_back({fmt::format("{} ({})", series, part), {}, 0, series, part});
    }
    TPage& page = Current();
    page.blocks.push_back({header ? TBlock::Type::HeaderRow : TBlock::Type::Row, 1, std::move(cells)});
    ++page.rows;
}

std::string CDocumentContent::TextBody() const {
    std::string body;
    int tables = 0;
    for (const TPage& page : m_pages) {
        if (!page.title.empty())
            body += fmt::format(R"(<text:h text:outline-level="1">{}</text:h>)", Xml(page.title));
        bool inTable = false;
        for (const TBlock& block : page.blocks) {
            const bool row = block.type == TBlock::Type::Row || block.type == TBlock::Type::HeaderRow;
            if (inTable && !row) {
                body += "</table:table>";
                inTable = false;
            }
            switch (block.type) {
            case TBlock::Type::Heading:
                body +=
                    fmt::format(R"(<text:h text:outline-level="{}">{}</text:h>)", block.level + 1, Xml(block.texts[0]));
                break;
            case TBlock::Type::Paragraph:
                body += fmt::format("<text:p>{}</text:p>", Xml(block.texts[0]));
                break;
            case TBlock::Type::Picture:
                body += "<text:p>" + PictureFrame(block.texts[0], kPictureWidthCm, R"(text:anchor-type="as-char")") +
                        "</text:p>";
                break;
            case TBlock::Type::Row:
            case TBlock::Type::HeaderRow:
                if (!inTable) {
                    body += fmt::format(R"(<table:table table:name="Table{}"><table:table-column )"
                                        R"(table:number-columns-repeated="{}"/>)",
                                        ++tables, std::max<size_t>(block.texts.size(), 1));
                    inTable = true;
                }
                body += "<table:table-row>";
                for (const std::string& cell : block.texts)
                    body += fmt::format(R"(<table:table-cell{} office:value-type="string"><text:p>{}</text:p>)"
                                        R"(</table:table-cell>)",
                                        block.type == TBlock::Type::HeaderRow ? R"( table:style-name="QHead")" : "",
                                        Xml(cell));
                body += "</table:table-row>";
                break;
            }
        }
        if (inTable)
            body += "</table:table>";
    }
    return body;
}

std::string CDocumentContent::PresentationBody(std::string_view masterPage) const {
    std::string body;
    int number = 0;
    for (const TPage& page : m_pages) {
        body += fmt::format(R"(<draw:page draw:name="page{}" draw:master-page-name="{}">)", ++number, Xml(masterPage));
        body += fmt::format(
            R"(<draw:frame draw:style-name="QBox" svg:x="1.5cm" svg:y="0.8cm" svg:width="25cm" svg:height="2.2cm">)"
            R"(<draw:text-box><text:p text:style-name="QTitle">{}</text:p></draw:text-box></draw:frame>)",
            Xml(page.title));
        std::string lines;
        double y = 3.4;
        for (const TBlock& block : page.blocks) {
            if (block.type == TBlock::Type::Picture) {
                body += PictureFrame(block.texts[0], 20, fmt::format(R"(svg:x="4cm" svg:y="{:.2f}cm")", y));
                y += 8.2;
            } else {
                lines += fmt::format(R"(<text:p text:style-name="QLine">{}</text:p>)", Xml(Join(block.texts, "   ")));
            }
        }
        if (!lines.empty())
            body += fmt::format(R"(<draw:frame draw:style-name="QBox" svg:x="1.5cm" svg:y="{:.2f}cm" svg:width="25cm" )"
                                R"(svg:height="{:.2f}cm">)"
                                R"(<draw:text-box>{}</draw:text-box></draw:frame>)",
                                y, std::max(1.0, 18.5 - y), lines);
        body += "</draw:page>";
    }
    return body;
}

std::string CDocumentContent::SpreadsheetBody() const {
    std::string body;
    int number = 0;
    for (const TPage& page : m_pages) {
        ++number;
        body += fmt::format(R"(<table:table table:name="{}">)",
                            Xml(page.title.empty() ? fmt::format("Sheet{}", number) : page.title));
        for (const TBlock& block : page.blocks) {
            if (block.type != TBlock::Type::Row && block.type != TBlock::Type::HeaderRow)
                continue;
            body += "<table:table-row>";
            // Every cell is text, so that a value such as "=1+1" is never read as a formula.
            for (const std::string& cell : block.texts)
                body += fmt::format(R"(<table:table-cell office:value-type="string"><text:p>{}</text:p>)"
                                    R"(</table:table-cell>)",
                                    Xml(cell));
            body += "</table:table-row>";
        }
        body += "</table:table>";
    }
    return body;
}

std::string CDocumentContent::FlatOdf(Kind kind, std::string_view templateOdf) const {
    const TKindInfo& info = Info(kind);
    const std::string masterPage = FirstMasterPage(templateOdf);
    const std::string content = kind == Kind::Text           ? TextBody()
                                : kind == Kind::Presentation ? PresentationBody(masterPage)
                                                             : SpreadsheetBody();
    const std::string body = fmt::format("<office:body><{0}>{1}</{0}></office:body>", info.bodyElement, content);

    const std::string_view templateBody = Element(templateOdf, "<office:body>", "</office:body>");
    if (templateBody.empty())
        return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>)"
                           R"(<office:document {} office:mimetype="{}"><office:automatic-styles>{})"
                           R"(</office:automatic-styles>{}</office:document>)",
                           kNamespaces, info.mimeType, kOwnStyles, body);

    // The template's styles, master pages and fonts stay; its content gives way to ours.
    std::string document(templateOdf.substr(0, static_cast<size_t>(templateBody.data() - templateOdf.data())));
    if (const size_t styles = document.find("</office:automatic-styles>"); styles != std::string::npos)
        document.insert(styles, kOwnStyles);
    else if (const size_t empty = document.find("<office:automatic-styles/>"); empty != std::string::npos)
        document.replace(empty, 26, fmt::format("<office:automatic-styles>{}</office:automatic-styles>", kOwnStyles));
    document += body;
    document += templateOdf.substr(static_cast<size_t>(templateBody.data() - templateOdf.data()) + templateBody.size());
    return document;
}

void CDocumentContent::Save(const fs::path& file, const fs::path& templateFile) const {
    const std::string extension = ToLower(file.extension().string());
    const auto found = std::ranges::find_if(kKinds, [&](const TKindInfo& kind) { return extension == kind.extension; });
    if (found == std::end(kKinds))
        throw std::runtime_error(fmt::format("A report document is a .doc, .ppt or .xls file, not {}.", file.string()));
    const auto kind = static_cast<Kind>(found - std::begin(kKinds));

    const CTemporaryFolder work;
    std::string templateOdf;
    if (!templateFile.empty() && fs::exists(templateFile)) {
        // The template in flat form lends the document its look.
        const fs::path copy = work / ("template" + ToLower(templateFile.extension().string()));
        fs::copy_file(templateFile, copy);
        const std::string flatFilter = std::string(found->flatExtension).substr(1);
        Convert(copy, flatFilter, work / "template", work / "profile");
        templateOdf = ReadFile(work / "template" / ("template" + std::string(found->flatExtension)));
    }
    const fs::path flat = work / (file.stem().string() + found->flatExtension);
    WriteFileAtomically(flat, FlatOdf(kind, templateOdf));
    Convert(flat, found->filter, work / "out", work / "profile");
    const fs::path made = work / "out" / (file.stem().string() + found->extension);
    CopyFileAtomically(made, file);
}

namespace {

enum DocumentMember : TDispId { kPage = 1, kHeading, kParagraph, kPicture, kRow, kSave, kOpen };
constexpr TMemberName kDocumentMembers[] = {{u"Page", kPage},       {u"Heading", kHeading}, {u"Paragraph", kParagraph},
                                            {u"Picture", kPicture}, {u"Row", kRow},         {u"Save", kSave},
                                            {u"Open", kOpen}};

std::vector<std::string> Cells(const CVariant& value) {
    std::vector<std::string> cells;
    if (const CSafeArray* array = value.ArrayPtr()) {
        for (const CVariant& element : array->Elements())
            cells.push_back(element.ToUtf8());
    } else {
        cells.push_back(value.ToUtf8());
    }
    return cells;
}

} // namespace

CReportDocument::CReportDocument() : CScriptObject(u"ReportDocument", kDocumentMembers) {
    SetErrorSource(std::u16string(kProgId));
}

CVariant CReportDocument::Call(TDispId id, uint32_t kind, std::span<CVariant> args) {
    NoPut(kind);
    switch (id) {
    case kPage:
        m_content.Page(IsGiven(args, 0) ? args[0].ToUtf8() : std::string());
        return {};
    case kHeading:
        NeedArgs(args, 1);
        m_content.Heading(args[0].ToUtf8(), IsGiven(args, 1) ? args[1].ToLong() : 1);
        return {};
    case kParagraph:
        NeedArgs(args, 1);
        m_content.Paragraph(args[0].ToUtf8());
        return {};
    case kPicture:
        NeedArgs(args, 1);
        m_content.Picture(args[0].ToUtf8());
        return {};
    case kRow:
        NeedArgs(args, 1);
        m_content.Row(Cells(args[0]), IsGiven(args, 1) && args[1].ToBool());
        return {};
    case kSave:
        NeedArgs(args, 1);
        try {
            m_content.Save(args[0].ToUtf8(), IsGiven(args, 1) ? fs::path(args[1].ToUtf8()) : fs::path());
        } catch (const CSystemError& error) {
            RaiseSystemError(error.Code(), error.what());
        } catch (const std::exception& error) {
            throw TObjectError{hr::kFail, Utf16(error.what())};
        }
        return {};
    case kOpen:
        NeedArgs(args, 1);
        try {
            OpenOnDesktop(args[0].ToUtf8());
        } catch (const CSystemError& error) {
            RaiseSystemError(error.Code(), error.what());
        }
        return {};
    default:
        throw TObjectError{hr::kMemberNotFound, {}};
    }
}
