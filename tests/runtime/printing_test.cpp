/*
 * Prints a form to PDF files in a temporary folder and reads the raw file back to check the page,
 * the picture's pixels and its scale. `printTo` aims the shared printer at a file and returns the
 * error number of `PrintForm`, 0 for success. `streamAfter` unpacks the parts to look at, so the
 * checks depend on how Qt lays out its PDF objects.
 */
#include "runtime/services/printing.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/support/lesson_fixture.h"

using namespace testing_support;

namespace {

struct Printing : ::testing::Test {
    QTemporaryDir folder;
    QPrinter printer;
    SquareForm form;

    int printTo(const QString& file)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(file));
        return errorNumberOf([this] { rt::PrintForm(form, printer); });
    }
};

// The inflated stream of the first PDF object after `marker`.
QByteArray streamAfter(const QByteArray& pdf, const char* marker)
{
    const qsizetype from = pdf.indexOf("stream\n", pdf.indexOf(marker)) + 7;
    // `qUncompress` wants the expected length as four bytes, highest first, before the data. PDF
    // streams lack it, so a guess of 1 MiB is put in front.
    return qUncompress(QByteArray("\0\x10\0\0", 4) + pdf.mid(from, pdf.indexOf("endstream", from) - from));
}

TEST_F(Printing, TheWindowsImageFillsTheWidthOfOnePage)
{
    form.setWidth(30000); // far wider than a page
    form.setBackColor(rt::RGB(10, 20, 30));
    form.Line({0, 0}, {10, 10}, rt::RGB(200, 0, 0), rt::LineForm::FilledBox);
    ASSERT_EQ(printTo(u"page.pdf"_s), 0);

    QFile file(printer.outputFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.contains("/Count 1\n"));
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);

    const QByteArray rgb = streamAfter(pdf, "/Subtype /Image");
    EXPECT_EQ(rgb.size(), form.width() * form.height() * 3);
    // The first pixel is the box's red, 200, 0, 0 or c80000, and the last is the back colour, 10,
    // 20, 30 or 0a141e.
    EXPECT_EQ(rgb.left(3).toHex() + rgb.right(3).toHex(), "c800000a141e");

    const QString page = QString::fromLatin1(streamAfter(pdf, "/Type /Page\n"));
    // Captures the page's horizontal scale, which stands just before the matrix of the 2000 by 400
    // image. Times 2000 it must give the printable width.
    const auto scale = QRegularExpression(u"(\\S+) 0 0 \\S+ \\S+ \\S+ cm\\s+2000 0 0 -400"_s).match(page);
    EXPECT_NEAR(scale.captured(1).toDouble() * 2000, printer.width(), 1) << page.toStdString();
}

TEST_F(Printing, APageThatCannotBeWrittenIsAnError) { EXPECT_EQ(printTo(u"missing/page.pdf"_s), 482); }

} // namespace
