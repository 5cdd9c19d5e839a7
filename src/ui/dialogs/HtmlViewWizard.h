#pragma once

#include "core/settings/Tasks.h"

#include <optional>

class CStationDoc;
class QWidget;

/// Defines a new HTML view, or changes the one with the id `changing`: its name, which names its files, its
/// description and its services. Nothing is stored here.
std::optional<THtmlViewTask> RunHtmlViewWizard(const CStationDoc& doc, QWidget* parent, const THtmlViewTask& view = {},
                                               int changing = -1);
