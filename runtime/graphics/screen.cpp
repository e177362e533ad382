/*
 * Works out the twips in a pixel and the primary screen's size in twips from Qt's screen data.
 */
#include "runtime/graphics/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace rt {
namespace {
const QScreen* primary() { return QGuiApplication::primaryScreen(); }
// Without a screen, 96 dots per inch are assumed, which makes 15 twips per pixel.
double dpiX() { return primary() ? primary()->logicalDotsPerInchX() : 96.0; }
double dpiY() { return primary() ? primary()->logicalDotsPerInchY() : 96.0; }
} // namespace

double ScreenMetrics::TwipsPerPixelX() { return 1440.0 / dpiX(); }
double ScreenMetrics::TwipsPerPixelY() { return 1440.0 / dpiY(); }
// 1920 pixels at 96 dots per inch are 28800 twips.
float ScreenMetrics::Width() { return float((primary() ? primary()->geometry().width() : 0) * TwipsPerPixelX()); }
float ScreenMetrics::Height() { return float((primary() ? primary()->geometry().height() : 0) * TwipsPerPixelY()); }

} // namespace rt
