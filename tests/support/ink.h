#pragma once
// Reads what a widget really writes on the screen.
#include <QApplication>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>
#include <QWidget>

namespace testing_support {

// Paper that notes only the letters that are put on it.
class Ink : public QImage, private QPaintEngine {
public:
    explicit Ink(QWidget& widget) : QImage(widget.size(), Format_RGB32), QPaintEngine(AllFeatures)
    {
        QPainter painter(this);
        widget.render(&painter, {}, {}, {});
    }
    // Where the letters and their underline are; rounded, as less than half a pixel is not missed.
    QRect covered() const { return covered_.toRect(); }
    const QString& writing() const { return writing_; }

private:
    QPaintEngine* paintEngine() const override { return const_cast<Ink*>(this); }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& origin, const QTextItem& item) override
    {
        writing_ += item.text();
        const QFontMetricsF metrics(item.font());
        QPainterPath outline;
        QFont plain = item.font();
        plain.setUnderline(false);
        outline.addText({}, plain, item.text());
        QRectF letters = outline.boundingRect();
        if (item.font().underline())
            letters.setBottom(std::max(letters.bottom(), metrics.underlinePos() + metrics.lineWidth()));
        if (!item.text().trimmed().isEmpty())
            covered_ |= painter()->deviceTransform().mapRect(letters.translated(origin));
    }

    QRectF covered_;
    QString writing_;
};

// The text of the help popup, without its line ends; empty when none is open.
inline QString shownHelp()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QWhatsThat") && window->isVisible())
            return Ink(*window).writing();
    return {};
}

} // namespace testing_support
