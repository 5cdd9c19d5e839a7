#pragma once

#include <QString>

#include <functional>

/// Gives a program with windows its name, icon and language, and shows notices in boxes from then on.
/// Called once, right after the QApplication is made.
void InitApplication();

enum class DisplayCheck { Reached, NoneSet, Unreachable };

/// Whether the windows have a display to go to; Qt itself would abort without one. Called with main's arguments
/// before the QApplication is made, as it reads QT_QPA_PLATFORM, -platform and -display as Qt will.
DisplayCheck CheckDisplay(int argc, char** argv);

/// Writes the line that say gives, once the language of the run is installed, on standard error, and returns the
/// exit code of a program that cannot show its windows.
int RefuseWithoutDisplay(int argc, char** argv, const std::function<QString()>& say);

/// Why a program that has nothing to do without its windows cannot start: name names it as its windows do.
QString NoDisplayText(DisplayCheck check, const QString& name);
