#pragma once

#include <optional>
#include <string>

class QWidget;

/// Asks for the name of a new server group; none when it was cancelled.
std::optional<std::string> RunNewGroupWizard(QWidget* parent);
