// A form's frame, as a real window manager gives it.
#include <QApplication>
#include <QResizeEvent>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "runtime/controls/form.h"
#include "runtime/controls/textbox.h"
#include "runtime/events/msgbox.h"
#include "runtime/graphics/screen.h"
#include "tests/support/lesson_fixture.h"

using namespace testing_support;

inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}

namespace {

class Resizes : public QObject {
public:
    explicit Resizes(QWidget& widget) { widget.installEventFilter(this); }
    QList<QSize> sizes;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            sizes.append(static_cast<QResizeEvent*>(event)->size());
        return false;
    }
};

// The window manager tells the frame before the window is shown: a layout in a scale of the
// client area's is made once, at its final size, and the frame stands where it was put.
TEST(WindowFrame, AFormThatIsToldItsFrameLaysOutOnceAndStandsWhereItWasPut)
{
    rt::Form form;
    form.Move(1500, 1200, 6000, 4500);
    form.Scale(0, 0, 100, 100);
    rt::TextBox box{form, u"Text1"_s, -1, true};
    box.Move(10, 10, 50, 50);
    const Resizes resizes(*box.widget());
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    // Once the window manager's word has put the frame in place, a frame that came out otherwise
    // than it was told would have laid the form out anew, and resized the box with it.
    const auto outer = [&] { return form.geometry() + form.windowHandle()->frameMargins(); };
    EXPECT_TRUE(eventually([&] { return outer() == QRect(100, 80, 400, 300); }))
        << outer().x() << ' ' << outer().y() << ' ' << outer().width() << ' ' << outer().height();
    EXPECT_EQ(resizes.sizes.size(), 1);
    EXPECT_EQ(box.widget()->geometry(), form.toPixelRect(10, 10, 50, 50));
}

// A box that Load shows keeps the event loop running while the window is not yet on the screen:
// the display's late reports of places that the window no longer has must not move it.
TEST(WindowFrame, AFormWhoseLoadShowsABoxOpensCentred)
{
    rt::Form form;
    form.Load = [] {
        QTimer::singleShot(500, [] { QApplication::activeModalWidget()->close(); });
        rt::MsgBox(u"Load"_s);
    };
    form.setHeight(6000);
    form.setWidth(7500);
    QThread::msleep(300); // as long as a lesson takes to lay itself out, for the window manager's word
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    const auto outer = [&] { return form.geometry() + form.windowHandle()->frameMargins(); };
    const QSize screen = form.screen()->size();
    const QRect centred((screen.width() - 500) / 2, (screen.height() - 400) / 2, 500, 400);
    EXPECT_TRUE(eventually([&] { return outer() == centred; })) << ::testing::PrintToString(outer());
}

} // namespace
