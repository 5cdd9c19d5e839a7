#include "script/report/ReportChart.h"

#include "base/Dates.h"
#include "platform/Errors.h"
#include "script/objects/LogReader.h"
#include "script/report/ReportDocument.h"
#include "script/vbscript/Engine.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kWidth = 760;
constexpr int kHeight = 300;
constexpr QMargins kPlotMargins{64, 18, 18, 42};
constexpr uint32_t kGridColor = 0x8b98a9;
constexpr uint32_t kFailureColor = 0xd64541;
constexpr int kStatusNormal = 1;
constexpr int kValueMarks = 5; // a top of 1, 2 or 5 times a power of ten divides into round steps

QColor FromRgb(uint32_t color) {
    return QColor::fromRgb(color & 0xffffffu);
}

double Midnight(QDate day) {
    return SystemTimeToDate({day, QTime(0, 0)}).value_or(0);
}

/// The smallest of 1, 2 or 5 times a power of ten that is at least `value`.
int NiceTop(int value) {
    if (value <= 0)
        return 10;
    int power = 1;
    while (power <= std::numeric_limits<int>::max() / 10 && power * 10 < value)
        power *= 10;
    for (const int step : {1, 2, 5, 10})
        if (static_cast<int64_t>(power) * step >= value)
            return power * step;
    return value;
}

/// The failure marks of the report options, by their number: square, diamond, triangle, triangles to the right
/// and to the left, inverted triangle, circle, cross and diagonal cross.
void DrawSymbol(QPainter& painter, QPointF at, int number, double size) {
    const double half = std::max(size, 2.0) / 2;
    const QRectF box(at.x() - half, at.y() - half, 2 * half, 2 * half);
    const QPointF top(at.x(), box.top());
    const QPointF bottom(at.x(), box.bottom());
    const QPointF left(box.left(), at.y());
    const QPointF right(box.right(), at.y());
    switch (std::clamp(number, 1, 9)) {
    case 1:
        painter.drawRect(box);
        break;
    case 2:
        painter.drawPolygon(QPolygonF{top, right, bottom, left});
        break;
    case 3:
        painter.drawPolygon(QPolygonF{top, box.bottomRight(), box.bottomLeft()});
        break;
    case 4:
        painter.drawPolygon(QPolygonF{box.topLeft(), right, box.bottomLeft()});
        break;
    case 5:
        painter.drawPolygon(QPolygonF{box.topRight(), box.bottomRight(), left});
        break;
    case 6:
        painter.drawPolygon(QPolygonF{box.topLeft(), box.topRight(), bottom});
        break;
    case 7:
        painter.drawEllipse(box);
        break;
    case 8:
        painter.drawLine(top, bottom);
        painter.drawLine(left, right);
        break;
    default:
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
        break;
    }
}

/// The longest pause between two polls that still joins them: three times the usual interval.
double GapLimit(const std::vector<TChartSeries::TPoint>& points) {
    if (points.size() < 3)
        return std::numeric_limits<double>::infinity();
    std::vector<double> steps;
    steps.reserve(points.size() - 1);
    for (size_t i = 1; i < points.size(); ++i)
        steps.push_back(points[i].time - points[i - 1].time);
    std::nth_element(steps.begin(), steps.begin() + static_cast<ptrdiff_t>(steps.size() / 2), steps.end());
    return 3 * steps[steps.size() / 2];
}

QString AxisTitle(const TChartStyle& style) {
    const QString name = QString::fromStdString(style.valueName);
    return style.unit.empty() ? name : QStringLiteral("%1 (%2)").arg(name, QString::fromStdString(style.unit));
}

void DrawTimeAxis(QPainter& painter, const QRect& plot, const TChartSeries& series, int periodType) {
    const QDate first = DateToSystemTime(series.begin).date;
    // A day shows every third hour, a week every day, a month every second day.
    const int marks = periodType == 0 ? 8 : periodType == 1 ? 7 : series.days;
    for (int i = 0; i <= marks; ++i) {
        const double x = plot.left() + plot.width() * static_cast<double>(i) / marks;
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        if (i == marks && periodType != 0)
            break;
        QString label;
        if (periodType == 0)
            label = QStringLiteral("%1:00").arg(i * 3, 2, 10, QLatin1Char('0'));
        else if (periodType == 1)
            label = first.addDays(i).toString(QStringLiteral("MM-dd"));
        else if (i % 2 == 0)
            label = QString::number(first.addDays(i).day());
        if (label.isEmpty())
            continue;
        const double slot = plot.width() / static_cast<double>(marks);
        const double left = periodType == 0 ? x - 30 : x;
        const double width = periodType == 0 ? 60 : slot;
        painter.drawText(QRectF(left, plot.bottom() + 6, width, 16), Qt::AlignHCenter | Qt::AlignTop, label);
    }
}

} // namespace

double TChartSeries::Availability() const {
    return polls > 0 ? 100.0 * static_cast<double>(polls - failures) / static_cast<double>(polls) : -1;
}

int PeriodDays(int periodType, QDate start) {
    if (periodType == 1)
        return 7;
    if (periodType == 2)
        return start.daysInMonth();
    return 1;
}

TChartSeries LoadChartSeries(const std::filesystem::path& logFolder, int serviceId, QDate start, int periodType) {
    TChartSeries series;
    series.days = PeriodDays(periodType, start);
    series.begin = Midnight(start);
    series.end = Midnight(start.addDays(series.days));
    int64_t sum = 0;
    int64_t values = 0;
    series.least = std::numeric_limits<int>::max();
    series.greatest = std::numeric_limits<int>::min();
    for (QDate day = start; day < start.addDays(series.days); day = day.addDays(1)) {
        CLogReader reader;
        const bool opened = reader.Open(DayFilesOf(logFolder, day));
        // The texts are not needed, so a damaged message file is no trouble here.
        for (const auto set = reader.Read(serviceId, false); opened && !set->AtEnd(); set->MoveNext()) {
            const TPollingLog& record = set->Current();
            const bool failed = record.status != kStatusNormal;
            series.points.push_back({record.pollTime, record.rtt, failed});
            ++series.polls;
            if (failed) {
                ++series.failures;
                continue;
            }
            sum += record.rtt;
            ++values;
            series.least = std::min(series.least, record.rtt);
            series.greatest = std::max(series.greatest, record.rtt);
        }
        series.troubles.insert(series.troubles.end(), reader.Troubles().begin(), reader.Troubles().end());
    }
    if (values == 0)
        series.least = series.greatest = 0;
    else
        series.mean = static_cast<double>(sum) / static_cast<double>(values);
    return series;
}

void DrawChart(const TChartSeries& series, const TChartStyle& style, const std::filesystem::path& pngFile) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(FromRgb(style.chartColor));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);

    const QRect plot = QRect(0, 0, kWidth, kHeight).marginsRemoved(kPlotMargins);
    painter.fillRect(plot, FromRgb(style.plotAreaColor));
    const int top = style.bound > 0 ? style.bound : NiceTop(series.greatest);
    const auto yOf = [&](int value) {
        return plot.bottom() - plot.height() * std::clamp(static_cast<double>(value) / top, 0.0, 1.0);
    };
    const auto xOf = [&](double time) {
        return plot.left() + plot.width() * (time - series.begin) / std::max(series.end - series.begin, 1e-9);
    };

    const QColor axis = FromRgb(kGridColor);
    const QColor text = FromRgb(style.textColor);
    for (int i = 0; i <= kValueMarks; ++i) {
        const int value = static_cast<int>(static_cast<int64_t>(top) * i / kValueMarks);
        const double y = yOf(value);
        painter.setPen(QPen(axis, 1, i == 0 ? Qt::SolidLine : Qt::DotLine));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(text);
        painter.drawText(QRectF(0, y - 8, plot.left() - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(value));
    }
    painter.setPen(QPen(axis, 1));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.setPen(text);
    DrawTimeAxis(painter, plot, series, style.periodType);
    painter.save();
    painter.translate(14, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2.0, -8, plot.height(), 16), Qt::AlignCenter, AxisTitle(style));
    painter.restore();

    // A month of polls every minute is some 45,000 points on 700 pixels: each pixel column draws the run of
    // values that falls into it as its first, least, greatest and last value, which looks the same.
    const double gap = GapLimit(series.points);
    std::vector<QPolygonF> runs;
    const TChartSeries::TPoint* last = nullptr;
    int column = -1;
    int low = 0;
    int high = 0;
    const auto endColumn = [&] {
        if (column >= 0 && !runs.empty()) {
            runs.back() << QPointF(column, yOf(low)) << QPointF(column, yOf(high))
                        << QPointF(xOf(last->time), yOf(last->value));
        }
    };
    for (const auto& point : series.points) {
        if (point.failed)
            continue;
        const double x = xOf(point.time);
        const bool broken = !last || point.time - last->time > gap;
        if (broken || static_cast<int>(x) != column) {
            endColumn();
            if (broken)
                runs.emplace_back();
            runs.back() << QPointF(x, yOf(point.value));
            column = static_cast<int>(x);
            low = high = point.value;
        } else {
            low = std::min(low, point.value);
            high = std::max(high, point.value);
        }
        last = &point;
    }
    endColumn();
    // A cosmetic pen of one pixel takes the rasterizer's fast road; a wider one strokes these thousands of
    // points into polygons, which takes a third of a second a graph.
    QPen pen(FromRgb(style.lineColor), 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    for (const QPolygonF& run : runs)
        painter.drawPolyline(run);

    painter.setPen(QPen(FromRgb(kFailureColor), 1.5));
    painter.setBrush(FromRgb(kFailureColor));
    int marked = -1;
    for (const auto& point : series.points) {
        const int x = static_cast<int>(xOf(point.time));
        if (point.failed && x != marked) {
            DrawSymbol(painter, QPointF(x, plot.bottom()), style.symbolIndex, style.symbolSize);
            marked = x;
        }
    }
    painter.end();

    if (!image.save(QString::fromStdString(pngFile.string()), "PNG"))
        throw CSystemError(kErrorAccessDenied, "QImage::save", pngFile);
}

namespace {

enum ChartMember : TDispId { kLoad = 1, kDraw, kPolls, kFailures, kAvailability, kLeast, kMean, kGreatest, kUnread };
constexpr TMemberName kChartMembers[] = {{u"Load", kLoad},
                                         {u"Draw", kDraw},
                                         {u"Polls", kPolls},
                                         {u"Failures", kFailures},
                                         {u"Availability", kAvailability},
                                         {u"Least", kLeast},
                                         {u"Mean", kMean},
                                         {u"Greatest", kGreatest},
                                         {u"Unread", kUnread}};

QDate ParseDay(const CVariant& value) {
    const QDate day = QDate::fromString(QString::fromStdString(value.ToUtf8()), Qt::ISODate);
    if (!day.isValid())
        RaiseScriptError(vb::kInvalidCall, u"Not a day: " + value.ToString());
    return day;
}

uint32_t Colour(std::span<CVariant> args, size_t index, uint32_t otherwise) {
    return IsGiven(args, index) ? static_cast<uint32_t>(Arg(args, index).ToLong()) : otherwise;
}

} // namespace

CReportChart::CReportChart() : CScriptObject(u"ReportChart", kChartMembers) {
    SetErrorSource(std::u16string(kProgId));
}

CVariant CReportChart::Call(TDispId id, uint32_t kind, std::span<CVariant> args) {
    if (id != kLoad && id != kDraw)
        NoPut(kind);
    switch (id) {
    case kLoad:
        NeedArgs(args, 4);
        m_periodType = std::clamp(static_cast<int>(args[3].ToLong()), 0, 2);
        try {
            m_series = LoadChartSeries(args[0].ToUtf8(), args[1].ToLong(), ParseDay(args[2]), m_periodType);
        } catch (const CSystemError& error) {
            RaiseSystemError(error.Code(), error.what());
        }
        return static_cast<int32_t>(m_series.polls);
    case kDraw: {
        NeedArgs(args, 1);
        TChartStyle style;
        style.valueName = IsGiven(args, 1) ? args[1].ToUtf8() : std::string();
        style.unit = IsGiven(args, 2) ? args[2].ToUtf8() : std::string();
        style.bound = IsGiven(args, 3) ? args[3].ToLong() : 0;
        style.chartColor = Colour(args, 4, style.chartColor);
        style.plotAreaColor = Colour(args, 5, style.plotAreaColor);
        style.lineColor = Colour(args, 6, style.lineColor);
        style.textColor = Colour(args, 7, style.textColor);
        style.symbolIndex = IsGiven(args, 8) ? args[8].ToLong() : style.symbolIndex;
        style.symbolSize = IsGiven(args, 9) ? std::clamp(static_cast<int>(args[9].ToLong()), 2, 20) : 5;
        style.periodType = m_periodType;
        try {
            DrawChart(m_series, style, args[0].ToUtf8());
        } catch (const CSystemError& error) {
            RaiseSystemError(error.Code(), error.what());
        }
        return {};
    }
    case kPolls:
        return static_cast<int32_t>(m_series.polls);
    case kFailures:
        return static_cast<int32_t>(m_series.failures);
    case kAvailability:
        return m_series.polls > 0 ? CVariant(m_series.Availability()) : CVariant();
    case kLeast:
        return static_cast<int32_t>(m_series.least);
    case kMean:
        return m_series.mean;
    case kGreatest:
        return static_cast<int32_t>(m_series.greatest);
    case kUnread: {
        std::string lines;
        for (const TLogTrouble& trouble : m_series.troubles)
            lines += (lines.empty() ? "" : "\n") + DescribeTrouble(trouble);
        return CVariant::FromUtf8(lines);
    }
    default:
        throw TObjectError{hr::kMemberNotFound, {}};
    }
}

TProgIdTable ReportObjectTable() {
    return {{std::u16string(CReportChart::kProgId), [] { return std::make_shared<CReportChart>(); }},
            {std::u16string(CReportDocument::kProgId), [] { return std::make_shared<CReportDocument>(); }}};
}
