#pragma once

/// Gives a program with windows its name, icon and language, and shows notices in boxes from then on.
/// Called once, right after the QApplication is made.
void InitApplication();
