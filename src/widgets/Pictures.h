#pragma once

#include <QIcon>

#include <string_view>

/// The drawing "pictures/NAME.svg" of the program folder.
QIcon Picture(const QString& name);

/// A drawing given as SVG text, such as a plug-in's.
QIcon PictureFromSvg(std::string_view svg);
