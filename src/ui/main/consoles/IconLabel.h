#pragma once

#include <QFont>
#include <QSize>
#include <QString>

/// The label of a large icon as it is drawn in `room`: its parts on lines of their own, each wrapped at words, and
/// a word too long for a line broken where it must be. When more lines would follow than fit, the last line that
/// fits ends in an ellipsis. The lines are separated by QChar::LineSeparator.
QString FitIconLabel(const QString& text, const QFont& font, QSize room);
