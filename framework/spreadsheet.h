#pragma once
// The spreadsheet program that several lessons start (the Refresh demonstrations of the
// Image and scroll-bar lessons among them), by the fixed path the lessons write.
#include <QString>

namespace fw {

inline constexpr char16_t kSpreadsheetPath[] = u"C:\\Program Files\\Microsoft Office\\Office\\Excel";

// Starts the spreadsheet in a normal window that takes the focus, and returns at once: the
// lesson keeps no hold of it and never closes it. Nothing at the path is run-time error 53.
void StartSpreadsheet();

} // namespace fw
