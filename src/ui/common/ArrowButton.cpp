#include "ui/common/ArrowButton.h"

#include <QPainter>

namespace {

constexpr int kRepeatMs = 200;
constexpr QColor kLitOutline(0, 128, 0);
constexpr QColor kLitFill(0, 255, 0);

/// How far an arrow that points right must be turned.
int Degrees(Qt::ArrowType direction) {
    switch (direction) {
    case Qt::DownArrow:
        return 90;
    case Qt::LeftArrow:
        return 180;
    case Qt::UpArrow:
        return 270;
    default:
        return 0;
    }
}

} // namespace

CArrowButton::CArrowButton(Qt::ArrowType direction, Arrows arrows, QWidget* parent)
    : QPushButton(parent), m_direction(direction), m_arrows(arrows) {
    setAutoDefault(false);
    setAutoRepeat(true);
    setAutoRepeatDelay(kRepeatMs);
    setAutoRepeatInterval(kRepeatMs);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QPushButton::clicked, this, [this] {
        m_lit = isDown() && !m_lit;
        update();
    });
}

QSize CArrowButton::sizeHint() const {
    const int side = fontMetrics().height() * 3 / 2;
    return {side, side};
}

void CArrowButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);

    const bool lit = m_lit && isDown();
    const QColor text = palette().color(QPalette::ButtonText);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(lit ? kLitOutline : text);
    painter.setBrush(lit ? kLitFill : text);
    painter.translate(QRectF(rect()).center());
    painter.rotate(Degrees(m_direction));

    const QPolygonF arrow({{-2, -3.5}, {2, 0}, {-2, 3.5}});
    if (m_arrows == Arrows::Single) {
        painter.drawPolygon(arrow);
    } else {
        painter.drawPolygon(arrow.translated(-2.5, 0));
        painter.drawPolygon(arrow.translated(2.5, 0));
    }
}

void CArrowButton::mouseReleaseEvent(QMouseEvent* event) {
    // The keys go on working in the view that the button moves.
    if (parentWidget())
        parentWidget()->setFocus();
    QPushButton::mouseReleaseEvent(event);
}
