#include "framework/spreadsheet.h"

#include "runtime/services/shell.h"

namespace fw {

void StartSpreadsheet()
{
    // The task number is of no use to a lesson.
    rt::Shell(rt::kSpreadsheetPath, rt::vbNormalFocus);
}

} // namespace fw
