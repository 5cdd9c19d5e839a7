#pragma once

#include <string>

/// The page at that address as headless Chromium has it after its scripts ran.
std::string BrowserView(const std::string& address);

/// Leaves a picture of the page where QUORVANE_SHOTS says, under that name.
void LookAtPage(const std::string& address, const std::string& name);
