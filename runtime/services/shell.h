#pragma once
// Shell: starts another program by its Windows path and returns at once.
//
// The path is mapped by the path service and the program started directly, with an empty
// argument list (never through a command shell), detached: it is not waited for, not watched
// and it outlives the lesson. A path that leads to no program we can start is run-time
// error 53.
#include <QString>
#include <chrono>

#include "runtime/language/literals.h"

namespace rt {

// Leads to our own worksheet, unless drive C: holds something at that place.
inline const QString kSpreadsheetPath = u"C:\\Program Files\\Microsoft Office\\Office\\Excel"_s;

enum AppWinStyle {
    vbHide = 0,
    vbNormalFocus = 1,
    vbMinimizedFocus = 2,
    vbMaximizedFocus = 3,
    vbNormalNoFocus = 4,
    vbMinimizedNoFocus = 6,
};

// Returns the started program's task number (its process id). The whole text is the
// program's path: the lessons pass no arguments. The window style is checked (anything else
// is error 5) but the started program opens its own window; the project's partners open a
// normal window that takes the focus, as the lessons ask for.
double Shell(const QString& pathname, int windowStyle = vbMinimizedFocus);

// How much of `patience` is left since Shell last started a program: a program that has just been
// started may still be getting ready to answer, one started long ago that does not answer is gone.
std::chrono::milliseconds patienceSinceStart(std::chrono::milliseconds patience);

} // namespace rt
