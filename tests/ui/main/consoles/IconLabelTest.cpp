#include "ui/main/consoles/IconLabel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringList>

#include <gmock/gmock.h>

namespace {

constexpr QChar kEllipsis(0x2026);

TEST(IconLabel, WrapsAtWordsAndEndsInAnEllipsisOnlyWhereTheRoomEnds) {
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    const QSize room(14 * metrics.averageCharWidth(), 3 * metrics.lineSpacing() + metrics.lineSpacing() / 2);
    struct TCase {
        QString text;
        qsizetype lines;
        bool cut;
    };
    const TCase cases[] = {
        {"10.98.0.5", 1, false},
        {"web1\nup", 2, false}, // a server and its service's name
        {"Production\nmail relay of the office", 3, false},
        {"a long name of a server in the back office that never fits its icon", 3, true},
        {"서울 본사 전산실의 데이터베이스 서버와 그 대기 장비", 3, true},
        {"서울본사전산실데이터베이스서버대기장비두번째것", 3, true}, // no blank to wrap at
        {"web1\nup\ndown\nlast", 3, false},                          // the last line takes the rest where it fits
    };
    for (const auto& [text, lines, cut] : cases) {
        const QStringList shown = FitIconLabel(text, font, room).split(QChar::LineSeparator);
        EXPECT_EQ(shown.size(), lines) << text.toStdString();
        EXPECT_EQ(shown.back().endsWith(kEllipsis), cut) << text.toStdString();
        QString read;
        for (const QString& line : shown) {
            EXPECT_LE(metrics.horizontalAdvance(line), room.width()) << line.toStdString();
            read += line;
        }
        static const QRegularExpression blanks("\\s");
        read.remove(kEllipsis).remove(blanks);
        EXPECT_TRUE(QString(text).remove(blanks).startsWith(read))
            << "in order, and nothing left out before the cut: " << read.toStdString();
    }
    EXPECT_EQ(FitIconLabel("web1\nup", font, {room.width(), metrics.height() / 2}), "web1 up")
        << "one line, however low the room, and all of it where it fits";
}

} // namespace
