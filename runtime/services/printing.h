#pragma once
// PrintForm: a window's image on one page. A library of its own (rt_printing), so that only the
// programs that print load the print system.

class QPrinter;
class QWidget;

namespace rt {

// To the default printer, with no dialog. No printer, or a job that is not taken, is error 482.
void PrintForm(QWidget& window);
// As large as the page allows, turned to suit the window's shape.
void PrintForm(QWidget& window, QPrinter& printer);

} // namespace rt
