#pragma once
// The program: Qt's application set up as a lesson program expects it.
#include <QIcon>
#include <QString>
#include <functional>

#include "runtime/language/literals.h"

class QPainter;
class QStyle;

namespace rt {

// To be called before the QApplication is made. Wayland lets no program place or restack its
// windows, so X11 comes first, unless the user has named a platform. The system's font
// configuration, which the first text needs, is read meanwhile on a thread of its own.
void beforeApplication();

// Gives the running QApplication the look and names that every lesson shares (style, Japanese
// default font and texts, company). `title` is the program's name: the title of every message box.
void setUpApplication(const QString& title, const QString& version = u"1.00"_s);

// A new instance of the style that the lessons' look is made in, for a style of our own to build on.
QStyle* newClassicStyle();
// A 16-pixel icon that `draw` paints on a clear ground. The classic style's icons are files, and
// the first picture that Qt reads without being told its format makes it load every image plug-in.
QIcon drawnIcon(const std::function<void(QPainter&)>& draw);

// The program's title.
QString appTitle();

// The language's End: quits the program at once.
void End();

} // namespace rt
