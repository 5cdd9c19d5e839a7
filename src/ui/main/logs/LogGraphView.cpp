#include "ui/main/logs/LogGraphView.h"

#include "base/Dates.h"
#include "contract/ExtService.h"
#include "ui/common/ArrowButton.h"
#include "widgets/HelpLauncher.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QPainter>

#include <cmath>

namespace {

constexpr QColor kPlotGrey(160, 160, 160);
constexpr QColor kDataDay(8, 8, 8);
constexpr QColor kLabelBand(250, 250, 250);
constexpr QColor kGridColor(0, 64, 0);
constexpr QColor kNormalLine(0, 224, 0);
constexpr QColor kNormalFill(0, 160, 0);
constexpr QColor kFailureLine(230, 245, 0);
constexpr QColor kFailureFill(160, 160, 0);
constexpr QColor kMarkColor(230, 0, 0);
constexpr QColor kThumbPen(240, 128, 128);
constexpr QColor kThumbBrush(240, 64, 64);
constexpr int kButtonSize = 17;
constexpr int kBandLeft = 32;
constexpr int kEdgePixels = 5;
constexpr int kThresholdStep = 5;
constexpr std::chrono::milliseconds kReloadDelay(100);

QRect RectOf(int left, int top, int right, int bottom) {
    return {QPoint(left, top), QPoint(right - 1, bottom - 1)};
}

QPolygon Triangle(QPoint a, QPoint b, QPoint c) {
    return QPolygon({a, b, c});
}

QFont AxisFont(const QWidget& widget, double points, int weight) {
    QFont font = widget.font();
    font.setPointSizeF(points);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

void DrawLine(QPainter& painter, int x1, int y1, int x2, int y2) {
    painter.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
}

} // namespace

CLogGraphView::CLogGraphView(CLogGraphDoc& doc, std::function<void()> editNode, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_editNode(std::move(editNode)) {
    setObjectName("logGraph");
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
    CHelpLauncher::Attach(this, THelpTopic{"ui_loggraph.htm"});

    const auto button = [this](Qt::ArrowType direction, CArrowButton::Arrows arrows, auto move) {
        auto* made = new CArrowButton(direction, arrows, this);
        made->setFocusPolicy(Qt::NoFocus);
        made->setFixedSize(kButtonSize, kButtonSize);
        connect(made, &QPushButton::clicked, this, [this, move] {
            move();
            Moved();
        });
        return made;
    };
    m_pageLeft = button(Qt::LeftArrow, CArrowButton::Arrows::Double, [this] { m_window.Page(-1, Now()); });
    m_pageRight = button(Qt::RightArrow, CArrowButton::Arrows::Double, [this] { m_window.Page(1, Now()); });
    m_stepLeft = button(Qt::LeftArrow, CArrowButton::Arrows::Single, [this] { m_window.Step(-1); });
    m_stepRight = button(Qt::RightArrow, CArrowButton::Arrows::Single, [this] { m_window.Step(1); });
    m_pageLeft->setObjectName("pageLeft");
    m_pageRight->setObjectName("pageRight");
    m_stepLeft->setObjectName("stepLeft");
    m_stepRight->setObjectName("stepRight");

    m_reload.setSingleShot(true);
    connect(&m_reload, &QTimer::timeout, this, &CLogGraphView::Reload);
    const TGraphGeometry geometry(width(), height());
    m_window.SetPlotWidth(geometry.plot.Width());
    m_window.SetPosition(Now(), CTimeWindow::kRight, kFirstScale);
}

CLogGraphView::~CLogGraphView() {
    if (m_waiting)
        QGuiApplication::restoreOverrideCursor();
}

double CLogGraphView::Now() const {
    return m_doc.Now();
}

void CLogGraphView::OnNodeSet() {
    m_graphTitle = m_doc.GraphTitle();
    m_axisLabel = m_doc.AxisLabel();
    SetScaleMode(m_doc.IsMaxFixed(), m_doc.GraphMax());
    Refresh();
}

void CLogGraphView::SetScaleMode(bool fixed, int64_t bound) {
    m_axis.SetScaleMode(fixed, bound);
    emit ScaleChanged(m_axis.Max(), !m_axis.IsFixed());
    update();
}

void CLogGraphView::Refresh() {
    if (!std::exchange(m_waiting, true))
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_reload.start(kReloadDelay);
}

void CLogGraphView::Reload() {
    m_doc.RequestReload();
    if (std::exchange(m_waiting, false))
        QGuiApplication::restoreOverrideCursor();
    update();
}

void CLogGraphView::GoToDate(QDate date) {
    m_window.GoToDate(SystemTimeToDate({date, QTime(0, 0)}).value_or(m_window.Start()));
    Moved();
}

void CLogGraphView::Moved() {
    update();
}

void CLogGraphView::GoToFirst() {
    m_window.SetPosition(m_doc.GetFirstTime() - kEdgePixels * m_window.PixelTime(), CTimeWindow::kLeft, -1);
}

void CLogGraphView::GoToLast() {
    m_window.SetPosition(m_doc.GetLastTime() + kEdgePixels * m_window.PixelTime(), CTimeWindow::kRight, -1);
}

void CLogGraphView::Zoom(int change) {
    if (m_window.Zoom(change))
        Moved();
}

void CLogGraphView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_window.SetPlotWidth(TGraphGeometry(width(), height()).plot.Width());
    PlaceButtons();
}

void CLogGraphView::PlaceButtons() {
    const int bottom = height();
    m_pageLeft->move(0, bottom - kButtonSize + 1);
    m_pageRight->move(kButtonSize, bottom - kButtonSize + 1);
    m_stepLeft->move(0, bottom - 2 * kButtonSize + 2);
    m_stepRight->move(kButtonSize, bottom - 2 * kButtonSize + 2);
}

void CLogGraphView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const TGraphGeometry geometry(width(), height());
    const double start = SnapToScale(m_window.Start(), m_window.Table().secondsPerPixel);
    const double end = SnapToScale(m_window.End() + m_window.PixelTime(), m_window.Table().secondsPerPixel);

    const bool followNewest = m_doc.IsReloadPending();
    const bool steady = m_doc.LoadRange(DayNumber(start), DayNumber(end));
    if (followNewest) {
        GoToLast();
        update();
    } else if (!steady) {
        update();
    }

    DrawFrame(painter, geometry);
    if (geometry.plot.Height() <= 0)
        return;
    DrawDataDays(painter, geometry);
    DrawTimeAxis(painter, geometry);
    DrawValueAxis(painter, geometry);
    if (followNewest || !steady)
        return;
    DrawThumb(painter, geometry);
    m_drawing = WalkSeries({.store = m_doc,
                            .window = m_window,
                            .geometry = geometry,
                            .axis = m_axis,
                            .value = m_value,
                            .continuitySeconds = kContinuities[static_cast<size_t>(m_continuity)],
                            .fill = m_fill});
    if (m_drawing.grownBound) {
        // The axis grows first; the next paint draws the series.
        m_axis.SetScaleMode(false, *m_drawing.grownBound);
        emit ScaleChanged(m_axis.Max(), true);
        update();
        return;
    }
    DrawSeries(painter, geometry);
}

void CLogGraphView::DrawFrame(QPainter& painter, const TGraphGeometry& geometry) const {
    const TBox& c = geometry.client;
    const TBox& p = geometry.plot;
    const QColor face = palette().button().color();
    painter.fillRect(rect(), face);
    if (p.Height() <= 0)
        return;
    painter.fillRect(RectOf(p.left, p.top, p.right, p.bottom), kPlotGrey);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(p.left + 0.5, p.top + 0.5, p.Width(), p.Height()));
    // The size grip.
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().toolTipBase());
    painter.drawPolygon(Triangle({c.right - 13, c.bottom}, {c.right, c.bottom}, {c.right, c.bottom - 13}));
    painter.setPen(palette().dark().color());
    for (const int size : {10, 7, 4})
        DrawLine(painter, c.right - size, c.bottom - 1, c.right - 1, c.bottom - size);
}

void CLogGraphView::DrawDataDays(QPainter& painter, const TGraphGeometry& geometry) const {
    for (const auto& [left, right] : DataDays(m_doc, m_window, geometry))
        painter.fillRect(RectOf(left, geometry.plot.top + 1, right, geometry.plot.bottom), kDataDay);
}

void CLogGraphView::DrawTimeAxis(QPainter& painter, const TGraphGeometry& geometry) const {
    const TBox& c = geometry.client;
    const TBox& p = geometry.plot;
    const TTimeScale& scale = m_window.Table();
    const int perPixel = scale.secondsPerPixel;
    const int pixelsPerDay = static_cast<int>(kSecondsPerDay) / perPixel;
    const double start = SnapToScale(m_window.Start(), perPixel);
    const double end = SnapToScale(m_window.End() + m_window.PixelTime(), perPixel);
    const QColor tip = palette().toolTipBase().color();
    const auto stripe = [&](double time) {
        return DayNumber(time) % 2 ? tip : QColor(tip.red() & 0xf0, tip.green() & 0xf0, tip.blue() & 0xf0);
    };

    painter.fillRect(RectOf(c.left + kBandLeft, c.bottom - 31, c.right, c.bottom - 16), kLabelBand);
    painter.fillRect(RectOf(c.left + kBandLeft, c.bottom - 15, c.right, c.bottom), tip);
    painter.fillRect(RectOf(c.left + kBandLeft, c.bottom - 15, std::min(p.left + pixelsPerDay, c.right), c.bottom),
                     stripe(start));
    painter.setFont(AxisFont(*this, 9, 550));
    const QString format = scale.labelStep % 3600 == 0 ? "HH" : "HH:mm";

    const int64_t ofDay = SecondsOfDay(start);
    int x = p.left - static_cast<int>(ofDay % scale.gridStep) / perPixel;
    double time = start - static_cast<double>(ofDay % scale.gridStep) / kSecondsPerDay;
    for (; x < p.right; x += scale.gridStep / perPixel, time += m_window.GridTime()) {
        if (x < p.left || time < start - 1e-9 || time > end)
            continue;
        const int64_t seconds = SecondsOfDay(time) % static_cast<int64_t>(kSecondsPerDay);
        painter.setPen(kGridColor);
        DrawLine(painter, x, p.bottom + 1, x, p.bottom + 4);
        if (seconds % scale.labelStep != 0)
            continue;
        if (m_verticalLines)
            DrawLine(painter, x, p.top, x, p.bottom - 1);
        const TLocalTime local = DateToSystemTime(time);
        const QString label = local.time.toString(format);
        const int labelWidth = painter.fontMetrics().horizontalAdvance(label);
        painter.setPen(Qt::black);
        painter.drawText(QRect(x - labelWidth / 2, p.bottom + 5, labelWidth + 2, painter.fontMetrics().height()),
                         Qt::AlignCenter, label);
        const int64_t hour = seconds / 3600;
        if (seconds % 3600 != 0 || hour % scale.dateLabelHours != 0)
            continue;
        if (hour == 0) {
            painter.fillRect(RectOf(x, c.bottom - 15, std::min(x + pixelsPerDay, c.right), c.bottom), stripe(time));
            painter.setPen(palette().button().color());
            DrawLine(painter, x, c.bottom - 15, x, c.bottom - 1);
        }
        const QString date = DateBandText(local.date);
        painter.setPen(hour == 0 ? QColor(Qt::black) : kPlotGrey);
        painter.drawText(QPoint(x + 2, c.bottom - 12 + painter.fontMetrics().ascent()), date);
    }
}

void CLogGraphView::DrawValueAxis(QPainter& painter, const TGraphGeometry& geometry) const {
    const TBox& p = geometry.plot;
    const int usable = geometry.UsableHeight();
    if (usable <= 0)
        return;
    const auto [lines, pixels, step] = ValueGrid(m_axis, usable);

    painter.setPen(Qt::black);
    painter.setFont(AxisFont(*this, 10, 750));
    const QFontMetrics title = painter.fontMetrics();
    painter.drawText(
        QPoint((p.left + p.right - title.horizontalAdvance(m_graphTitle)) / 2 - 20, p.top - 9 - title.descent()),
        m_graphTitle);
    painter.setFont(AxisFont(*this, 9, 550));
    const QFontMetrics metrics = painter.fontMetrics();
    painter.save();
    painter.translate(4 + metrics.ascent(), p.top + metrics.horizontalAdvance(m_axisLabel));
    painter.rotate(-90);
    painter.drawText(QPoint(0, 0), m_axisLabel);
    painter.restore();

    const QString error = tr("Error");
    const int errorWidth = metrics.horizontalAdvance(error);
    const int legendX = p.right - errorWidth - 7;
    const int legendY = p.top - metrics.height() / 2 - 7;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMarkColor);
    painter.drawPolygon(Triangle({legendX - 3, legendY}, {legendX + 3, legendY}, {legendX, legendY + 3}));
    painter.setPen(Qt::black);
    painter.drawText(QPoint(p.right - errorWidth, p.top - 5 - metrics.descent()), error);

    double y = geometry.Baseline();
    int64_t value = 0;
    for (int line = 0; line <= lines; ++line, y -= pixels, value += step) {
        const QString text = QString::number(value);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(p.left - metrics.horizontalAdvance(text) - 7,
                                static_cast<int>(y) - metrics.height() / 2 + 1 + metrics.ascent()),
                         text);
        if (line > 0 && line < lines && m_horizontalLines) {
            painter.setPen(kGridColor);
            DrawLine(painter, p.left + 1, static_cast<int>(y), p.right - 1, static_cast<int>(y));
        }
    }
    painter.setPen(kGridColor);
    DrawLine(painter, p.left - 6, p.top, p.left - 1, p.top);
}

void CLogGraphView::DrawThumb(QPainter& painter, const TGraphGeometry& geometry) {
    if (!geometry.HasRoom())
        return;
    m_thumbCentre = geometry.ThumbCentre(m_axis);
    const TBox& p = geometry.plot;
    const QRect thumb = RectOf(p.right + 2, m_thumbCentre - TGraphGeometry::kThumbHalf, geometry.client.right,
                               m_thumbCentre + TGraphGeometry::kThumbHalf + 1);
    painter.fillRect(thumb, palette().button());
    painter.setPen(palette().dark().color());
    painter.drawRect(QRectF(thumb).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(kThumbPen);
    painter.setBrush(kThumbBrush);
    painter.drawPolygon(Triangle({thumb.left() + 2, m_thumbCentre}, {thumb.left() + 7, m_thumbCentre - 5},
                                 {thumb.left() + 7, m_thumbCentre + 5}));
    if (m_thresholdVisible) {
        painter.setPen(kThumbPen);
        DrawLine(painter, p.left, m_thumbCentre, p.right - 1, m_thumbCentre);
    }
}

void CLogGraphView::DrawSeries(QPainter& painter, const TGraphGeometry& geometry) const {
    const TBox& p = geometry.plot;
    painter.save();
    painter.setClipRect(RectOf(p.left + 1, 0, p.right, height()));
    for (const TSeriesRun& run : m_drawing.runs) {
        const bool failing = IsFailing(run.state);
        QPolygon points(run.points.begin(), run.points.end());
        if (run.filled) {
            QPolygon area = points;
            area << QPoint(points.back().x(), p.bottom - 2);
            painter.setPen(failing ? kFailureFill : kNormalFill);
            painter.setBrush(failing ? kFailureFill : kNormalFill);
            painter.drawPolygon(area);
        }
        if (run.points.size() > 2)
            points << QPoint(points.back().x(), p.bottom - 1);
        painter.setPen(failing ? kFailureLine : kNormalLine);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(QPolygonF(points).translated(0.5, 0.5));
    }
    painter.setClipRect(RectOf(p.left, 0, p.right, height()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMarkColor);
    for (const int x : m_drawing.failureMarks)
        painter.drawPolygon(Triangle({x - 3, p.top - 5}, {x + 3, p.top - 5}, {x, p.top - 2}));
    painter.restore();
}

void CLogGraphView::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Left:
        control ? m_window.Page(-1, Now()) : m_window.Step(-1);
        break;
    case Qt::Key_Right:
        control ? m_window.Page(1, Now()) : m_window.Step(1);
        break;
    case Qt::Key_PageUp:
        control ? GoToFirst() : m_window.Page(-1, Now());
        break;
    case Qt::Key_PageDown:
        control ? GoToLast() : m_window.Page(1, Now());
        break;
    case Qt::Key_Home:
        GoToFirst();
        break;
    case Qt::Key_End:
        GoToLast();
        break;
    case Qt::Key_Plus:
        if (keypad)
            Zoom(control ? -2 : -1);
        return;
    case Qt::Key_Minus:
        if (keypad)
            Zoom(control ? 2 : 1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_thresholdVisible = !m_thresholdVisible;
        break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int direction = event->key() == Qt::Key_Up ? 1 : -1;
        if (m_thresholdVisible)
            MoveThreshold(direction * (control ? 10 : shift ? 1 : kThresholdStep));
        else if (!m_doc.IsMaxFixed())
            StepAxis(direction > 0);
        return;
    }
    case Qt::Key_F5:
        Refresh();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    Moved();
}

void CLogGraphView::MoveThreshold(int pixels) {
    const TGraphGeometry geometry(width(), height());
    const int y = geometry.ClampThumb(m_thumbCentre - pixels);
    if (y == m_thumbCentre || !geometry.HasRoom())
        return;
    m_axis.SetThreshold(geometry.ThresholdAt(y, m_axis));
    m_thumbCentre = y;
    update();
}

void CLogGraphView::StepAxis(bool up) {
    SetScaleMode(true, up ? m_axis.BoundAbove() : m_axis.BoundBelow());
}

void CLogGraphView::wheelEvent(QWheelEvent* event) {
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0)
        return;
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
        Zoom(-notches);
    else {
        m_window.Wheel(notches, Now());
        Moved();
    }
}

void CLogGraphView::mousePressEvent(QMouseEvent* event) {
    setFocus();
    const TGraphGeometry geometry(width(), height());
    const QPoint place = event->position().toPoint();
    if (event->button() == Qt::LeftButton && place.x() >= geometry.plot.right + 2 &&
        std::abs(place.y() - m_thumbCentre) <= TGraphGeometry::kThumbHalf)
        m_thumbGrab = place.y() - m_thumbCentre;
}

void CLogGraphView::mouseMoveEvent(QMouseEvent* event) {
    if (m_thumbGrab && (event->buttons() & Qt::LeftButton))
        MoveThreshold(m_thumbCentre - (event->position().toPoint().y() - *m_thumbGrab));
}

void CLogGraphView::mouseReleaseEvent(QMouseEvent*) {
    m_thumbGrab.reset();
}

void CLogGraphView::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    FillMenu(*menu);
    menu->popup(event->globalPos());
}

void CLogGraphView::FillMenu(QMenu& menu) {
    const auto checked = [](QAction* action, bool on) {
        action->setCheckable(true);
        action->setChecked(on);
        return action;
    };
    QMenu* scales = menu.addMenu(tr("Scale"));
    const QString scaleNames[] = {tr("5 seconds"), tr("10 seconds"), tr("20 seconds"), tr("30 seconds"), tr("1 minute"),
                                  tr("2 minutes"), tr("3 minutes"),  tr("6 minutes"),  tr("12 minutes")};
    for (int scale = 0; scale < kScaleCount; ++scale) {
        checked(scales->addAction(scaleNames[scale], this,
                                  [this, scale] {
                                      if (scale != m_window.Scale()) {
                                          m_window.SetPosition(m_window.End(), CTimeWindow::kRight, scale);
                                          Moved();
                                      }
                                  }),
                scale == m_window.Scale());
    }
    menu.addSeparator();
    const std::tuple<QString, const char*, bool*> switches[] = {
        {tr("&Horizontal lines"), "horizontalLines", &m_horizontalLines},
        {tr("&Vertical lines"), "verticalLines", &m_verticalLines},
        {tr("&Fill"), "fill", &m_fill},
    };
    for (const auto& [text, name, flag] : switches) {
        bool* const option = flag;
        QAction* action = checked(menu.addAction(text, this,
                                                 [this, option] {
                                                     *option = !*option;
                                                     update();
                                                 }),
                                  *option);
        action->setObjectName(name);
    }
    menu.addSeparator();
    menu.addAction(tr("P&roperties..."), this, [this] { m_editNode(); })->setObjectName("properties");
}
