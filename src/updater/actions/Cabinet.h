#pragma once

#include <filesystem>

/// Unpacks every member of a cabinet file into the folder, with its time and its read-only and executable
/// marks. Throws a CSystemError when one is damaged or would lie outside the folder.
void ExtractCabinet(const std::filesystem::path& cabinet, const std::filesystem::path& folder);
