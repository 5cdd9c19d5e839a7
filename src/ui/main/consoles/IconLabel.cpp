#include "ui/main/consoles/IconLabel.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr QChar kEllipsis(0x2026);

} // namespace

QString FitIconLabel(const QString& text, const QFont& font, QSize room) {
    QString parts = text;
    parts.replace('\n', QChar::LineSeparator);
    QTextLayout layout(parts, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        lines << parts.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator).trimmed();
    }
    layout.endLayout();

    const QFontMetrics metrics(font);
    const auto fitting = static_cast<qsizetype>(std::max(1, room.height() / metrics.lineSpacing()));
    if (lines.size() > fitting) {
        // The last line takes the rest, and ends in an ellipsis when that does not fit.
        const QString rest = lines.mid(fitting - 1).join(' ');
        lines.resize(fitting);
        lines.back() = metrics.elidedText(rest, Qt::ElideRight, room.width());
        if (const qsizetype cut = lines.back().size() - 2;
            cut >= 0 && lines.back().back() == kEllipsis && lines.back()[cut].isSpace())
            lines.back().remove(cut, 1);
    }
    return lines.join(QChar::LineSeparator);
}
