#pragma once
// The program: Qt's application set up as a lesson program expects it.
#include <QString>

class QStyle;

#include "runtime/language/literals.h"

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

// The program's title.
QString appTitle();

// The language's End: quits the program at once.
void End();

} // namespace rt
