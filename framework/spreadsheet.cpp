#include "framework/spreadsheet.h"

#include "runtime/services/shell.h"

namespace fw {

void StartSpreadsheet()
{
    // The task number is of no use to a lesson.
    rt::Shell(QString::fromUtf16(kSpreadsheetPath), rt::vbNormalFocus);
}

} // namespace fw
