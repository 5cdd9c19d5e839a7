// rasterize DRAWING.svg OUTPUT.(png|jpg|gif|bmp) [SIZE]: draws the SVG at its own size, or SIZE pixels square. GIF is
// written here, as Qt has no writer for it: an exact palette of the drawing's colours (a 6x6x6 cube past 216 of them),
// and LZW codes of 9 bits that restart before the table grows.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

class CBitWriter {
public:
    void Put(int code, int bits) {
        for (int i = 0; i < bits; ++i) {
            m_byte |= ((code >> i) & 1) << m_used;
            if (++m_used == 8)
                Flush();
        }
    }
    void Flush() {
        if (m_used == 0)
            return;
        bytes.push_back(static_cast<char>(m_byte));
        m_byte = 0;
        m_used = 0;
    }
    std::vector<char> bytes;

private:
    int m_byte = 0;
    int m_used = 0;
};

int CubeIndex(QRgb rgb) {
    return 40 + (qRed(rgb) * 5 / 255) * 36 + (qGreen(rgb) * 5 / 255) * 6 + qBlue(rgb) * 5 / 255;
}

bool WriteGif(const QImage& image, const QString& path) {
    std::map<QRgb, int> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (colours.size() <= 216)
                colours.try_emplace(image.pixel(x, y) | 0xff000000u, static_cast<int>(colours.size()));
    const bool exact = colours.size() <= 216;
    std::vector<QRgb> palette(256, qRgb(255, 255, 255));
    if (exact)
        for (const auto& [rgb, index] : colours)
            palette[static_cast<size_t>(index)] = rgb;
    else
        for (int i = 0; i < 216; ++i)
            palette[40 + static_cast<size_t>(i)] = qRgb(i / 36 * 51, i / 6 % 6 * 51, i % 6 * 51);

    QByteArray out("GIF89a");
    const auto word = [&out](int value) {
        out.append(static_cast<char>(value & 0xff));
        out.append(static_cast<char>(value >> 8));
    };
    word(image.width());
    word(image.height());
    out.append(static_cast<char>(0xf7)).append('\0').append('\0');
    for (const QRgb rgb : palette)
        out.append(static_cast<char>(qRed(rgb)))
            .append(static_cast<char>(qGreen(rgb)))
            .append(static_cast<char>(qBlue(rgb)));
    out.append(',');
    word(0);
    word(0);
    word(image.width());
    word(image.height());
    out.append('\0').append('\x08');

    constexpr int kClear = 256;
    constexpr int kEnd = 257;
    CBitWriter bits;
    int sinceClear = 0;
    bits.Put(kClear, 9);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = image.pixel(x, y) | 0xff000000u;
            bits.Put(exact ? colours[rgb] : CubeIndex(rgb), 9);
            if (++sinceClear == 254) {
                bits.Put(kClear, 9);
                sinceClear = 0;
            }
        }
    bits.Put(kEnd, 9);
    bits.Flush();
    for (size_t at = 0; at < bits.bytes.size(); at += 255) {
        const size_t length = std::min<size_t>(255, bits.bytes.size() - at);
        out.append(static_cast<char>(length)).append(bits.bytes.data() + at, static_cast<qsizetype>(length));
    }
    out.append('\0').append(';');
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: rasterize DRAWING.svg OUTPUT.(png|jpg|gif|bmp) [SIZE]\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid())
        return 1;
    const int side = argc == 4 ? std::atoi(argv[3]) : 0;
    QImage image(side > 0 ? QSize(side, side) : renderer.defaultSize(), QImage::Format_ARGB32);
    const QString output = QString::fromLocal8Bit(argv[2]);
    const bool opaque = !output.endsWith(QLatin1String(".png"));
    image.fill(opaque ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    if (output.endsWith(QLatin1String(".gif")))
        return WriteGif(image, output) ? 0 : 1;
    return image.save(output, nullptr, 92) ? 0 : 1;
}
