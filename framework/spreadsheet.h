#pragma once
// The spreadsheet that several lessons start: to link to it, or to count behind its window.

namespace fw {

// Starts the spreadsheet in a normal window that takes the focus, and returns at once: the
// lesson keeps no hold of it and never closes it. Nothing at the path is run-time error 53.
void StartSpreadsheet();

} // namespace fw
