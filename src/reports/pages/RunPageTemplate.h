#pragma once

#include <filesystem>
#include <functional>
#include <string>

/// Runs a page template with its parameters and writes the page, or nothing for an empty path. Throws, with a
/// description, when it fails. Reports, HTML views and the summary run their templates through one of these, so
/// that a test can hand in its own.
using RunPageTemplate = std::function<void(const std::filesystem::path& lumFile, const std::filesystem::path& page,
                                           const std::string& parameters)>;

/// The page engine's run of a template.
void RunLumTemplate(const std::filesystem::path& lumFile, const std::filesystem::path& page,
                    const std::string& parameters);
