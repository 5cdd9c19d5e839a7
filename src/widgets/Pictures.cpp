#include "widgets/Pictures.h"

#include "platform/Files.h"
#include "platform/Folders.h"

#include <QPainter>
#include <QSvgRenderer>

QIcon Picture(const QString& name) {
    return QIcon(ToQString(ProgramFolder() / "pictures") + '/' + name + ".svg");
}

QIcon PictureFromSvg(std::string_view svg) {
    QSvgRenderer renderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
