#include "runtime/services/printing.h"

#include <QLibrary>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include "runtime/language/errors.h"
#include "runtime/language/literals.h"

namespace rt {
namespace {

// Qt hands the job to CUPS and ignores the answer, so ask the library that Qt has loaded.
bool spoolerRefusedTheJob()
{
    constexpr int kFirstIppError = 0x0400;
    const auto lastStatus = reinterpret_cast<int (*)()>(QLibrary::resolve(u"cups"_s, 2, "cupsLastError"));
    return lastStatus && lastStatus() >= kFirstIppError;
}

} // namespace

void PrintForm(QWidget& window)
{
    // Given no printer, QPrinter would take any other, or quietly write a PDF file.
    const QPrinterInfo device = QPrinterInfo::defaultPrinter();
    if (device.isNull() || device.state() == QPrinter::Error)
        raise(ErrorNumber::PrinterError);
    QPrinter printer(device);
    PrintForm(window, printer);
    if (spoolerRefusedTheJob())
        raise(ErrorNumber::PrinterError);
}

void PrintForm(QWidget& window, QPrinter& printer)
{
    const QPixmap image = window.grab();
    printer.setDocName(window.windowTitle());
    printer.setPageOrientation(image.width() > image.height() ? QPageLayout::Landscape : QPageLayout::Portrait);

    QPainter painter;
    if (!painter.begin(&printer))
        raise(ErrorNumber::PrinterError);
    const QRect page = painter.viewport();
    QRect place({}, image.size().scaled(page.size(), Qt::KeepAspectRatio));
    place.moveCenter(page.center());
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawPixmap(place, image);
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        raise(ErrorNumber::PrinterError);
}

} // namespace rt
