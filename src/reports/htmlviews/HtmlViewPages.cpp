#include "reports/htmlviews/HtmlViewPages.h"

#include "base/Text.h"

namespace {

constexpr std::string_view kLeftMenu = R"page(<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<title>Status View</title>
<link rel="stylesheet" href="web.css" type="text/css">
</head>
<body class="menu" topmagin="0">
<script src="<#NAME#>_menu.js"></script>
<script src="<#NAME#>_menucontents.js"></script>
<script>initializeDocument();</script>
</body>
</html>
)page";

// The address may name the page to show beside the menu ("NAME.htm?href=NAME_contents.htm#12"); only a file of
// this folder is taken, never another site or a script.
constexpr std::string_view kFrame = R"page(<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<meta http-equiv="Refresh" content="<#REFRESH#>">
<title>Quorvane Status View</title>
<link rel="stylesheet" href="web.css" type="text/css">
<script>
window.onerror = function () { return true; };
window.name = "Halvex_QV_status";
window.defaultStatus = "Quorvane Status View";
if (top !== self)
    top.location.replace(self.location.href);

function setFrameContent() {
    var address = String(window.location.href);
    var at = address.indexOf("href=");
    if (at < 0)
        return;
    var page = decodeURIComponent(address.substring(at + 5));
    if (/^[^\/\\:?]+\.htm(#[0-9]*)?$/.test(page))
        window.frames["main"].location.replace(page);
}
</script>
</head>
<frameset cols="180,*" frameborder="1" framespacing="3" border="3" onload="setFrameContent()">
<frame name="index" src="<#NAME#>_leftmenu.htm" marginheight="5" marginwidth="0">
<frame name="main" src="<#NAME#>_contents.htm" marginheight="5" marginwidth="10">
</frameset>
</html>
)page";

std::string FillMarkers(std::string_view page, std::string_view name, int refreshSeconds) {
    return ReplaceAll(ReplaceAll(page, "<#NAME#>", name), "<#REFRESH#>", std::to_string(refreshSeconds));
}

} // namespace

std::string LeftMenuPage(std::string_view viewName) {
    return FillMarkers(kLeftMenu, viewName, 0);
}

std::string FramePage(std::string_view viewName, int refreshSeconds) {
    return FillMarkers(kFrame, viewName, refreshSeconds);
}
