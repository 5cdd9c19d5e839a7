#pragma once

#include <filesystem>
#include <functional>

class CStationDoc;
class QWidget;

/// Opens the program options at a page, or with a negative page at the one shown last in this run. On OK it
/// stores the groups that changed, tells the document, and returns true. `logFolderMoved` hears of the
/// previous log folder when another was chosen.
bool RunOptionSheet(CStationDoc& doc, int page, QWidget* parent,
                    const std::function<void(const std::filesystem::path& previous)>& logFolderMoved);

/// 0xBBGGRR, as the graphs store colours, from 0xRRGGBB, as the reports do, and back.
constexpr int SwapRedAndBlue(int colour) {
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}
