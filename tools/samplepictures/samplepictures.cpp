// Writes the sample pictures that the lessons load: one friendly figure per file, with the
// file's name on it, so that a learner can tell at a glance which file an image shows.
// usage: samplepictures OUTPUT_FOLDER
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "runtime/language/literals.h"

namespace {

using Figure = std::function<void(QPainter&, QRectF)>;

// The radius is a quarter of the shorter side, so the ray tips at 1.8 radii reach 0.45 of that
// side from the centre and stay inside the rectangle.
void sun(QPainter& p, QRectF r)
{
    const QPointF c = r.center();
    const double radius = std::min(r.width(), r.height()) / 4;
    p.setPen(QPen(QColor(240, 150, 0), 4, Qt::SolidLine, Qt::RoundCap));
    // Twelve rays, 30 degrees apart, start at 1.3 radii, which leaves a gap between them and the
    // disc.
    for (int i = 0; i < 12; ++i) {
        const double a = qDegreesToRadians(30.0 * i);
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * radius * 1.3,
                   c + QPointF(std::cos(a), std::sin(a)) * radius * 1.8);
    }
    p.setPen(QPen(QColor(200, 120, 0), 2));
    p.setBrush(QColor(255, 210, 40));
    p.drawEllipse(c, radius, radius);
    p.setBrush(Qt::black);
    p.drawEllipse(c + QPointF(-radius / 3, -radius / 4), radius / 10, radius / 10);
    p.drawEllipse(c + QPointF(radius / 3, -radius / 4), radius / 10, radius / 10);
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. 200 to
    // 340 degrees runs through the bottom of the oval and makes a smile.
    p.drawArc(QRectF(c.x() - radius / 2, c.y() - radius / 3, radius, radius * 0.8), 200 * 16, 140 * 16);
}

// Every measure is a share of the rectangle or of the wall, so the parts keep their places at any
// size. The roof is 0.1 of the width wider than the wall on either side.
void house(QPainter& p, QRectF r)
{
    const QRectF wall(r.left() + r.width() * 0.2, r.top() + r.height() * 0.45, r.width() * 0.6, r.height() * 0.45);
    p.setPen(QPen(QColor(90, 50, 20), 2));
    p.setBrush(QColor(250, 230, 180));
    p.drawRect(wall);
    QPolygonF roof{{r.left() + r.width() * 0.1, wall.top()},
                   {r.center().x(), r.top() + r.height() * 0.1},
                   {r.right() - r.width() * 0.1, wall.top()}};
    p.setBrush(QColor(200, 60, 50));
    p.drawPolygon(roof);
    p.setBrush(QColor(120, 70, 30));
    // The door ends on the wall's lower edge and starts at 0.38 of the wall's width, clear of the
    // window, which ends at 0.28.
    p.drawRect(QRectF(wall.center().x() - wall.width() * 0.12, wall.bottom() - wall.height() * 0.55,
                      wall.width() * 0.24, wall.height() * 0.55));
    p.setBrush(QColor(150, 210, 255));
    p.drawRect(QRectF(wall.left() + wall.width() * 0.08, wall.top() + wall.height() * 0.15, wall.width() * 0.2,
                      wall.height() * 0.25));
}

void tree(QPainter& p, QRectF r)
{
    p.setPen(QPen(QColor(90, 50, 20), 2));
    p.setBrush(QColor(140, 90, 40));
    // The trunk starts at 0.6 of the height and the crown ends at 0.65, so the crown, drawn later,
    // covers the trunk's top.
    p.drawRect(
        QRectF(r.center().x() - r.width() * 0.07, r.top() + r.height() * 0.6, r.width() * 0.14, r.height() * 0.35));
    p.setPen(QPen(QColor(20, 100, 30), 2));
    p.setBrush(QColor(60, 170, 70));
    p.drawEllipse(QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.05, r.width() * 0.7, r.height() * 0.6));
    p.setBrush(QColor(220, 40, 40));
    // The points are shares of the rectangle. Both radii are taken from the width, which keeps the
    // dots round in a rectangle that is not square.
    for (QPointF f : {QPointF(0.35, 0.3), QPointF(0.6, 0.25), QPointF(0.5, 0.45), QPointF(0.7, 0.45)})
        p.drawEllipse(QPointF(r.left() + r.width() * f.x(), r.top() + r.height() * f.y()), r.width() * 0.04,
                      r.width() * 0.04);
}

void flower(QPainter& p, QRectF r)
{
    const QPointF c(r.center().x(), r.top() + r.height() * 0.4);
    const double petal = std::min(r.width(), r.height()) * 0.14;
    p.setPen(QPen(QColor(30, 120, 40), 4));
    // The stem starts at the flower's centre and must be drawn first, so that the petals and the
    // middle cover its upper end.
    p.drawLine(c, QPointF(c.x(), r.bottom()));
    p.setPen(QPen(QColor(180, 40, 120), 1));
    p.setBrush(QColor(255, 130, 190));
    // Six petal centres lie one petal length from the middle and as far from each other. With a
    // radius of 0.8 of that length neighbours overlap, and the disc of 0.7 drawn last closes the
    // middle.
    for (int i = 0; i < 6; ++i) {
        const double a = qDegreesToRadians(60.0 * i);
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * petal, petal * 0.8, petal * 0.8);
    }
    p.setBrush(QColor(255, 220, 60));
    p.drawEllipse(c, petal * 0.7, petal * 0.7);
}

void fish(QPainter& p, QRectF r)
{
    const QPointF c = r.center();
    const double w = r.width() * 0.35, h = r.height() * 0.22;
    p.setPen(QPen(QColor(20, 60, 140), 2));
    p.setBrush(QColor(80, 160, 240));
    // The tail's point lies at 0.7 of the body's half width, inside the ellipse that is drawn over
    // it, so tail and body join without a gap.
    p.drawPolygon(QPolygonF{{c.x() + w * 0.7, c.y()}, {c.x() + w * 1.3, c.y() - h}, {c.x() + w * 1.3, c.y() + h}});
    p.drawEllipse(c, w, h);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(-w * 0.55, -h * 0.2), h * 0.25, h * 0.25);
    p.setBrush(Qt::black);
    p.drawEllipse(c + QPointF(-w * 0.55, -h * 0.2), h * 0.1, h * 0.1);
}

void boat(QPainter& p, QRectF r)
{
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(QColor(60, 120, 200));
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.8, r.width(), r.height() * 0.2));
    p.setBrush(QColor(160, 80, 40));
    // The hull reaches down to 0.82 of the height while the water starts at 0.8, so it sits
    // slightly in the water and has to be drawn after it.
    p.drawPolygon(QPolygonF{{r.left() + r.width() * 0.1, r.top() + r.height() * 0.65},
                            {r.right() - r.width() * 0.1, r.top() + r.height() * 0.65},
                            {r.right() - r.width() * 0.25, r.top() + r.height() * 0.82},
                            {r.left() + r.width() * 0.25, r.top() + r.height() * 0.82}});
    p.drawLine(QPointF(r.center().x(), r.top() + r.height() * 0.1),
               QPointF(r.center().x(), r.top() + r.height() * 0.65));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{{r.center().x() + 2, r.top() + r.height() * 0.12},
                            {r.center().x() + 2, r.top() + r.height() * 0.6},
                            {r.right() - r.width() * 0.15, r.top() + r.height() * 0.6}});
}

void star(QPainter& p, QRectF r)
{
    const QPointF c = r.center();
    const double outer = std::min(r.width(), r.height()) * 0.42, inner = outer * 0.45;
    QPolygonF s;
    // Ten corners, 36 degrees apart, alternate between the outer and the inner radius, which gives
    // five points. As y grows downwards, -90 degrees puts the first point at the top.
    for (int i = 0; i < 10; ++i) {
        const double a = qDegreesToRadians(-90.0 + 36.0 * i);
        const double radius = i % 2 ? inner : outer;
        s << c + QPointF(std::cos(a), std::sin(a)) * radius;
    }
    p.setPen(QPen(QColor(200, 140, 0), 2));
    p.setBrush(QColor(255, 220, 40));
    p.drawPolygon(s);
}

void cat(QPainter& p, QRectF r)
{
    const QPointF c(r.center().x(), r.center().y() + r.height() * 0.05);
    const double radius = std::min(r.width(), r.height()) * 0.32;
    p.setPen(QPen(QColor(90, 60, 30), 2));
    p.setBrush(QColor(240, 170, 90));
    // The ears come before the head, whose ellipse then covers the inner part of their bases.
    p.drawPolygon(QPolygonF{c + QPointF(-radius, -radius * 0.3), c + QPointF(-radius * 0.8, -radius * 1.3),
                            c + QPointF(-radius * 0.2, -radius * 0.9)});
    p.drawPolygon(QPolygonF{c + QPointF(radius, -radius * 0.3), c + QPointF(radius * 0.8, -radius * 1.3),
                            c + QPointF(radius * 0.2, -radius * 0.9)});
    p.drawEllipse(c, radius, radius * 0.85);
    p.setBrush(QColor(40, 120, 40));
    p.drawEllipse(c + QPointF(-radius * 0.4, -radius * 0.15), radius * 0.12, radius * 0.16);
    p.drawEllipse(c + QPointF(radius * 0.4, -radius * 0.15), radius * 0.12, radius * 0.16);
    p.setBrush(QColor(230, 90, 110));
    p.drawEllipse(c + QPointF(0, radius * 0.15), radius * 0.08, radius * 0.06);
    // Three whiskers on each side leave one point, and k spreads their far ends to 0.08, 0.2 and
    // 0.32 of the radius below the centre.
    for (int side : {-1, 1})
        for (int k : {-1, 0, 1})
            p.drawLine(c + QPointF(side * radius * 0.25, radius * 0.2),
                       c + QPointF(side * radius * 0.9, radius * (0.2 + 0.12 * k)));
}

void balloon(QPainter& p, QRectF r)
{
    const QPointF c(r.center().x(), r.top() + r.height() * 0.38);
    const double w = r.width() * 0.25, h = r.height() * 0.3;
    p.setPen(QPen(QColor(80, 80, 80), 1));
    // The string starts at the lowest point of the balloon, and its two control points pull to
    // opposite sides, which bends it into an S.
    QPainterPath string(QPointF(c.x(), c.y() + h));
    string.cubicTo(QPointF(c.x() - w * 0.4, c.y() + h * 1.5), QPointF(c.x() + w * 0.4, c.y() + h * 1.8),
                   QPointF(c.x(), r.bottom()));
    p.drawPath(string);
    p.setPen(QPen(QColor(150, 20, 20), 2));
    p.setBrush(QColor(230, 50, 50));
    p.drawEllipse(c, w, h);
    p.setBrush(QColor(255, 170, 170));
    p.setPen(Qt::NoPen);
    p.drawEllipse(c + QPointF(-w * 0.4, -h * 0.4), w * 0.15, h * 0.12);
}

// The figure over and over, each small enough for an Image on an 800 x 600 screen.
Figure repeated(Figure figure)
{
    // Cells of 80 x 74 stand 88 and 84 apart. A cell is drawn if its corner lies inside the area,
    // so the last may run past it: in a picture 216 high the rows start at 24, 108 and 192, and
    // the picture's edge cuts the third.
    return [figure](QPainter& p, QRectF r) {
        for (double y = r.top(); y < r.bottom(); y += 84)
            for (double x = r.left(); x < r.right(); x += 88)
                figure(p, QRectF(x, y, 80, 74));
    };
}

// Dividing the area by the factor cancels the scaling, so the same area is filled, but fixed sizes
// such as pen widths and the cells of repeated() shrink. With 0.47 a cell of 80 x 74 comes out at
// about 38 x 35, and more of them fit.
Figure shrunk(double factor, Figure figure)
{
    return [=](QPainter& p, QRectF r) {
        p.save();
        p.scale(factor, factor);
        figure(p, QRectF(r.topLeft() / factor, r.size() / factor));
        p.restore();
    };
}

// The whole picture behind a white veil, so that whatever a lesson draws over it stands out.
Figure veiled(Figure figure)
{
    return [figure](QPainter& p, QRectF r) {
        figure(p, r);
        // The viewport is the whole picture, not just r, so the veil also covers the margin and
        // the name drawn earlier. It must be the outermost wrapper: inside shrunk() the scaling
        // would shrink the veil too. At 190 of 255 a channel of 128 becomes about 223.
        p.fillRect(p.viewport(), QColor(255, 255, 255, 190));
    };
}

// The picture in 8 bits: a third of the bytes, and read many times faster than 24 bits. The
// palette is the picture's most frequent colours, so that every fill keeps its exact colour and
// only the rare blends at the edges of a figure move to their nearest neighbour.
QImage indexed(const QImage& image)
{
    // The rows are read as QRgb, so the image must have 32 bits per pixel. Setting the top byte
    // makes equal colours count as one, whatever that byte holds.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    QList<std::pair<int, QRgb>> byCount;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.append({it.value(), it.key()});
    // Pairs compare by count first and then by colour, so ties are settled the same way on each
    // run, although the order of a QHash may vary.
    std::sort(byCount.begin(), byCount.end(), std::greater<>());
    QList<QRgb> palette;
    // An 8-bit index reaches 256 colours at most, and first() must not be asked for more entries
    // than the list has.
    for (const auto& [count, colour] : byCount.first(std::min<qsizetype>(256, byCount.size())))
        palette.append(colour);
    return image.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

// Framed and FramedNameAtFoot both get the grey border; the latter also swaps the places of name
// and figure. Frameless leaves the edge pixels to the background and the figure.
enum class Trim { Framed, FramedNameAtFoot, Frameless };

// The table below fills these fields by position, so their order matters. The file name is both
// the text drawn on the picture and the name it is saved under.
struct Sample {
    const char* file;
    int width, height;
    QColor background;
    Figure figure;
    Trim trim = Trim::Framed;
};

// The Image lesson's three are larger than their Images, the ZOrder pile on a 1920 x 1200 screen
// included, so that what a learner sees of an Image is all that takes its clicks.
const Sample kSamples[] = {
    {"OLEFL10.bmp", 616, 216, QColor(255, 245, 170), repeated(sun)},
    {"OLEFL20.bmp", 616, 216, QColor(180, 220, 255), repeated(house)},
    {"OLEFL30.bmp", 616, 216, QColor(255, 210, 220), repeated(tree)},
    // The PictureBox lesson draws on these three, which are tinted like their boxes, and paints the fourth.
    // Their figures are whole in a box on an 800 x 600 screen. A frame would hide the ticks that Scale
    // draws at the edge, and be the colour that Point reads there.
    {"OLEF00.bmp", 616, 216, QColor(128, 255, 128), veiled(shrunk(0.47, repeated(flower))), Trim::Frameless},
    {"OLEF01.bmp", 616, 216, QColor(255, 128, 128), veiled(shrunk(0.47, repeated(fish))), Trim::Frameless},
    {"OLEF02.bmp", 616, 216, QColor(128, 255, 255), veiled(shrunk(0.47, repeated(boat))), Trim::Frameless},
    {"OLEFs30.bmp", 616, 192, QColor(190, 200, 255), shrunk(0.3, repeated(star)), Trim::Frameless},
    // The Form lesson enlarges its square from (10, 10) to (110, 110).
    {"OLEF30.bmp", 112, 130, QColor(250, 240, 225), cat, Trim::FramedNameAtFoot},
    {"OLEF10.bmp", 160, 200, QColor(235, 245, 255), balloon},
};

// Paints in layers: background, name, figure, then frame, so that no figure can cover the frame.
// Returns false if the file could not be saved.
bool write(const Sample& s, const QDir& out)
{
    // indexed() relies on this 32-bit format when it reads the pixels.
    QImage image(s.width, s.height, QImage::Format_RGB32);
    image.fill(s.background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The name as a rule at the top left, where even a cut picture shows it.
    QFont font(u"IPAPGothic"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    const bool nameAtFoot = s.trim == Trim::FramedNameAtFoot;
    // The name has a strip 20 pixels high. The figure's area is 30 less than the height and keeps
    // clear of it: in the picture of 112 x 130 with its name at the foot, the figure fills 100 x
    // 100 from (6, 6) and the name starts at y = 110.
    const QRectF nameArea(5, nameAtFoot ? s.height - 20 : 0, s.width - 10, 20);
    p.setPen(s.background.lightness() < 128 ? Qt::white : QColor(40, 40, 40));
    p.drawText(nameArea, Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(s.file));
    s.figure(p, QRectF(6, nameAtFoot ? 6 : 24, s.width - 12, s.height - 30));
    if (s.trim != Trim::Frameless) {
        // Pen and brush are set afresh because each figure leaves its own behind.
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.setBrush(Qt::NoBrush);
        // The half pixels centre the line on the outermost pixels. On whole coordinates
        // antialiasing would smear it over two rows.
        p.drawRect(QRectF(0.5, 0.5, s.width - 1, s.height - 1));
    }
    // Painting has to be finished before the pixels are counted and converted.
    p.end();
    return indexed(image).save(out.filePath(QString::fromLatin1(s.file)), "BMP");
}

} // namespace

// Ends with 2 on wrong usage, 1 if the folder or a picture cannot be written, and 0 otherwise.
int main(int argc, char** argv)
{
    // Qt picks its platform when the application object is made, so this must come first. The tool
    // then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application is made, as Qt takes the options it knows out of argc and
    // argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: samplepictures OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Makes the folder itself with any missing parents, and succeeds if it is already there.
    if (!out.mkpath(u"."_s)) {
        std::fprintf(stderr, "samplepictures: cannot make %s\n", argv[1]);
        return 1;
    }
    // The first failure ends the run; pictures written before it stay in the folder.
    for (const Sample& s : kSamples) {
        if (!write(s, out)) {
            std::fprintf(stderr, "samplepictures: cannot write %s\n", s.file);
            return 1;
        }
    }
    return 0;
}
