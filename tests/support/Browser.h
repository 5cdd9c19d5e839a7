#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// The page as headless Chromium leaves it after its scripts ran, followed by what it logged (script errors
/// among it).
std::string BrowserDom(const std::filesystem::path& page);

/// The files that the page, the frames and pages it links to, and their style sheets refer to and that are not
/// there, each as the page named it. The pages are read as Chromium leaves them, so what their scripts add counts
/// too. Addresses with a scheme and anchors within a page are not files.
std::vector<std::string> MissingFiles(const std::filesystem::path& page);

/// The page at that address as headless Chromium has it after its scripts ran.
std::string BrowserView(const std::string& address);

/// Leaves a picture of the page where QUORVANE_SHOTS says, under that name.
void LookAtPage(const std::string& address, const std::string& name);
