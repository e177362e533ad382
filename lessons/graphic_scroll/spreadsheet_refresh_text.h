#pragma once
// The opening of the Refresh explanation in the lessons whose Refresh starts the spreadsheet
// (Image, HScrollBar): the framework's first lines one blank deeper, and the line that asks
// for the spreadsheet at half the screen. Each lesson goes on with its own lines.
#include "texts.h"

namespace lessons {

fw::Lines spreadsheetRefreshOpening();

} // namespace lessons
