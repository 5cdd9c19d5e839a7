#pragma once

#include "platform/Progress.h"

#include <functional>

class QWidget;

/// Runs `work` on a thread of its own, behind a modal dialog that shows its progress and has a Stop button.
/// Stop also cuts the thread's requests to peers short. Returns when the work has ended: false when it was
/// stopped. What the work throws is thrown again here, unless it was stopped.
bool RunWithProgress(QWidget* parent, const QString& title, const std::function<void(CProgress&)>& work);
