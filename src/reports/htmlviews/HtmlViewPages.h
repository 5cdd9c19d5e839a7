#pragma once

#include <string>
#include <string_view>

/// The page that loads a view's tree menu beside it: "NAME_leftmenu.htm".
std::string LeftMenuPage(std::string_view viewName);

/// The frame page of a view, "NAME.htm", which shows the menu and the contents and reloads itself after
/// `refreshSeconds`.
std::string FramePage(std::string_view viewName, int refreshSeconds);
