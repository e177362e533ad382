// The runtime's control semantics that every lesson relies on.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "runtime/controls/buttons.h"
#include "runtime/controls/form.h"
#include "runtime/controls/frame.h"
#include "runtime/controls/label.h"
#include "runtime/controls/scrollbar.h"
#include "runtime/controls/textbox.h"
#include "runtime/events/application.h"
#include "runtime/events/display.h"
#include "runtime/graphics/screen.h"
#include "runtime/language/errors.h"
#include "runtime/language/numbers.h"
#include "tests/support/ink.h"
#include "tests/support/lesson_fixture.h"
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

using namespace testing_support;

namespace {

// A small form on a 100 x 100 scale with three option buttons in a frame.
struct OptionForm : ::testing::Test {
    // The three buttons share one frame and so form one group, in which selecting one clears the
    // others. B's handler selects A, which makes a Click run inside another and lets the log show
    // how they nest.
    SquareForm form;
    rt::Frame frame{form, u"Frame1"_s};
    rt::OptionButton a{frame, u"OptionA"_s};
    rt::OptionButton b{frame, u"OptionB"_s};
    rt::OptionButton c{frame, u"OptionC"_s};
    QStringList log;

    OptionForm()
    {
        // The frame is placed on the form's scale of 100, the buttons in twips, the unit inside a
        // frame.
        frame.Move(0, 0, 100, 100);
        a.Move(100, 100, 1500, 255);
        b.Move(100, 400, 1500, 255);
        c.Move(100, 700, 1500, 255);
        a.Click = [this] { log << u"A"_s; };
        b.Click = [this] {
            log << u"B{"_s;
            a.setValue(true); // nested: A's Click runs inside B's
            log << u"}B"_s;
        };
        c.Click = [this] { log << u"C"_s; };
        form.Show();
    }
    QString selection() const
    {
        // Every selected button adds its letter, so two selected at once would show as two letters
        // instead of passing for one.
        QString s;
        if (a.Value())
            s += u'A';
        if (b.Value())
            s += u'B';
        if (c.Value())
            s += u'C';
        return s;
    }
};

TEST_F(OptionForm, ValueTrueRaisesClickOnlyWhenNotSelectedAClickAlways)
{
    struct Step {
        std::function<void(OptionForm&)> act;
        const char16_t* log;
        const char16_t* selected;
    };
    // The steps form one sequence: each starts from the selection that the step before it left, so
    // they cannot be reordered. In the fourth, B is selected and its Click starts, A is selected
    // inside it and B is cleared, which gives the log B{ A }B and leaves A.
    const Step steps[] = {
        {[](OptionForm& f) { f.c.setValue(true); }, u"C", u"C"},
        {[](OptionForm& f) { f.c.setValue(true); }, u"", u"C"},        // already selected: nothing
        {[](OptionForm& f) { f.c.setValue(false); }, u"", u""},        // false raises nothing, none left
        {[](OptionForm& f) { f.b.setValue(true); }, u"B{ A }B", u"A"}, // nested Click, same end state
        {[](OptionForm& f) { click(f.c); }, u"C", u"C"},               // the learner's click
        {[](OptionForm& f) { click(f.c); }, u"C", u"C"},               // on the selected one too
        {[](OptionForm& f) { f.c.setValue(true); }, u"", u"C"},        // still nothing from code
    };
    for (const Step& s : steps) {
        log.clear();
        s.act(*this);
        EXPECT_EQ(log.join(u' '), QString::fromUtf16(s.log));
        EXPECT_EQ(selection(), QString::fromUtf16(s.selected));
        // The widget has to show the same state as Value, also after nested changes.
        EXPECT_EQ(a.widget()->property("checked").toBool(), a.Value());
        EXPECT_EQ(c.widget()->property("checked").toBool(), c.Value());
    }
}

TEST(Runtime, ErrorInAHandlerShowsTheBoxAndAbandonsOnlyThatHandler)
{
    MessageBoxes boxes;
    rt::Form form;
    rt::CommandButton button(form, u"Command1"_s);
    button.Move(0, 0, 1500, 500);
    int before = 0, after = 0;
    button.Click = [&] {
        ++before;
        (void)rt::CInt(u"abc"_s);
        // CInt raises error 13 on the line above, so this line is never reached, while the second
        // click still enters the handler anew.
        ++after;
    };
    form.Show();
    click(button);
    click(button);
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 0);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.lastIsError(13));
    EXPECT_TRUE(boxes.shown.back().text.contains(u"型が一致しません。"_s));
    EXPECT_EQ(boxes.shown.back().title, rt::appTitle());

    // A fault of the program's own is shown the same way, and does not end it either.
    button.Click = [] { (void)std::vector<int>().at(1); };
    click(button);
    EXPECT_TRUE(boxes.lastIsError(51));
    EXPECT_TRUE(form.isVisible());
}

TEST(Runtime, AValueThatAPropertyCannotTakeIsError380AndChangesNothing)
{
    SquareForm form;
    rt::CheckBox box(form, u"Check1"_s);
    box.Move(1, 2, 30, 40);
    // The first two attempts pair a bad size with a good position. Since the box is still at 1, 2
    // afterwards, Move has to check all its values before it applies the first.
    const std::function<void()> attempts[] = {
        [&] { box.Move(5, 5, -1, 10); }, [&] { box.Move(5, 5, 10, -1); }, [&] { box.setWidth(-1); },
        [&] { box.setHeight(-1); },      [&] { box.setValue(3); },        [&] { box.setFontSize(0); },
    };
    for (const auto& attempt : attempts)
        EXPECT_EQ(errorNumberOf(attempt), 380);
    EXPECT_EQ(boxOf(box), (fw::Box{1, 2, 30, 40}));
    EXPECT_EQ(box.Value(), rt::vbUnchecked);
    EXPECT_EQ(box.FontSize(), 9);
}

TEST(Runtime, SetFocusOnADisabledOrInvisibleControlIsError5)
{
    SquareForm form;
    rt::CommandButton disabled(form, u"Command1"_s), invisible(form, u"Command2"_s);
    disabled.setEnabled(false);
    invisible.setVisible(false);
    EXPECT_EQ(errorNumberOf([&] { disabled.SetFocus(); }), 5);
    EXPECT_EQ(errorNumberOf([&] { invisible.SetFocus(); }), 5);
}

TEST(Runtime, MessageBoxBreaksLinesOnCrAndCrLf)
{
    MessageBoxes boxes;
    rt::MsgBox(u"a\r\nb\rc"_s, rt::MsgIcon::Exclamation);
    ASSERT_EQ(boxes.shown.size(), 1u);
    // CR LF gives one line break, not two: a\r\nb\rc has three lines.
    EXPECT_EQ(boxes.shown[0].text, u"a\nb\nc"_s);
    EXPECT_EQ(boxes.shown[0].icon, rt::MsgIcon::Exclamation);
}

TEST(Runtime, MessageBoxShowsMarkupAsTyped)
{
    // The start value differs from the expected one, so the test fails if the timer never reaches
    // the box.
    Qt::TextFormat format = Qt::AutoText;
    // MsgBox does not return until its box is closed, so the timer is set beforehand and fires
    // inside the box's own event loop, where it reads the format and closes the box.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        format = box->textFormat();
        box->accept();
    });
    rt::MsgBox(u"<b>1</b>"_s);
    EXPECT_EQ(format, Qt::PlainText);
}

TEST(Runtime, QtsOwnMenusAreInJapanese)
{
    QLineEdit box;
    // Qt adds the shortcut after the action's name, so the beginning of the text is compared.
    EXPECT_TRUE(box.createStandardContextMenu()->actions().first()->text().startsWith(u"元に戻す"_s));
}

TEST(Runtime, FormSizeInTwipsAndUserScale)
{
    rt::Form form;
    // A fraction of the screen seldom comes to whole pixels, so a width derived back from the
    // window would differ from the one set.
    const float w = rt::Screen.Width() * 19 / 20;
    form.setWidth(w);
    form.setHeight(4321.5f);
    EXPECT_EQ(form.Width(), w); // kept exactly, not rounded
    EXPECT_EQ(form.Height(), 4321.5f);
    form.Scale(0, 0, 655, 510);
    EXPECT_EQ(form.ScaleWidth(), 655.0f);
    EXPECT_EQ(form.ScaleHeight(), 510.0f);
    // Scale changes the units and not the size of the form: the point 655, 510 is now its lower
    // right corner, at the full width and height in pixels.
    EXPECT_NEAR(form.toPixels({655, 510}).x(), form.width(), 1e-6);
    EXPECT_NEAR(form.toPixels({655, 510}).y(), form.height(), 1e-6);

    // A control at top 700 is out of sight and keeps all it had.
    rt::Label label(form, u"Label1"_s);
    label.Move(370, 110, 40, 20);
    label.setCaption(u"left"_s);
    // The scale ends at 510, so a top of 700 lies below the lower edge.
    label.setTop(700);
    form.Show();
    EXPECT_FALSE(onScreen(label));
    EXPECT_EQ(label.Caption(), u"left"_s);
    EXPECT_EQ(label.Left(), 370.0f);
    EXPECT_EQ(label.Width(), 40.0f);
    EXPECT_TRUE(label.Enabled());
    label.setTop(110);
    EXPECT_TRUE(onScreen(label));
}

TEST(Runtime, FormMouseDownComesBeforeClickAndNotFromControls)
{
    SquareForm form;
    rt::Label label(form, u"Label1"_s);
    label.Move(50, 50, 40, 40);
    QStringList log;
    // Positions are rounded because a pixel seldom falls on a whole unit of the scale.
    form.MouseDown = [&](int button, int, float x, float y) {
        log << u"down %1 %2,%3"_s.arg(button).arg(qRound(x)).arg(qRound(y));
    };
    form.Click = [&] { log << u"click"_s; };
    label.Click = [&] { log << u"label"_s; };
    form.Show();
    clickForm(form, 20, 30);
    click(label);
    // The click on the label adds a single entry: the form gets neither MouseDown nor Click from
    // it.
    EXPECT_EQ(log, QStringList({u"down 1 20,30"_s, u"click"_s, u"label"_s}));
}

TEST(Runtime, TextBoxKeepsTextExactly)
{
    rt::Form form;
    rt::TextBox box(form, u"Text200"_s, -1, true, rt::vbBoth);
    const QString text = u"1行目\r\n2行目\r\n   "_s;
    box.setText(text);
    EXPECT_EQ(box.Text(), text);
    auto* edit = qobject_cast<QPlainTextEdit*>(box.widget());
    ASSERT_NE(edit, nullptr);
    // The widget keeps bare line feeds, so the CR LF that Text returns does not come from the
    // widget's own text.
    EXPECT_EQ(edit->toPlainText(), u"1行目\n2行目\n   "_s);
    EXPECT_FALSE(edit->acceptDrops());
    // What the learner types comes back with CR LF.
    edit->setPlainText(u"a\nb"_s);
    EXPECT_EQ(box.Text(), u"a\r\nb"_s);
}

// A label whose end lies beneath a box is written in the part left in sight, also in other units.
TEST(Runtime, ALabelsCaptionFitsTheRoomItIsGiven)
{
    SquareForm form;
    rt::Label label(form, u"Label1"_s);
    rt::TextBox box(form, u"Text1"_s);
    label.Move(10, 10, 40, 5);
    box.Move(30, 9, 40, 7);
    label.setCaption(u"WhatsThisHelpID ="_s);
    form.Show();
    // The ink is measured inside the label, then moved by the label's position, so that it can be
    // compared with the box in the form's pixels.
    const auto inkRight = [&label] { return Ink(*label.widget()).covered().translated(label.widget()->pos()).right(); };
    // The caption has to run under the box at first, or the check after setCaptionRoom would hold
    // for nothing.
    EXPECT_GT(inkRight(), box.widget()->x());

    // The label starts at 10 and the box at 30, so 20 units of the caption's room are in sight.
    // The label's own width stays at 40.
    label.setCaptionRoom(20);
    EXPECT_LT(inkRight(), box.widget()->x());
    EXPECT_EQ(label.Width(), 40);
    const QImage shown = label.widget()->grab().toImage();
    form.setScaleMode(rt::vbPixels);
    // Left and Top now read in pixels. The room has to follow the new units too, or the caption
    // would be drawn differently and the images would not match.
    label.Move(label.Left(), label.Top()); // put again where it stands, in the new units
    EXPECT_EQ(label.widget()->grab().toImage(), shown);
}

TEST(Runtime, ZOrderDrawsOverlappingControlsInThatOrder)
{
    SquareForm form;
    rt::CommandButton first(form, u"First"_s);
    rt::CommandButton second(form, u"Second"_s);
    first.Move(10, 10, 50, 50);
    second.Move(30, 30, 50, 50);
    form.Show();
    // The first button covers 10 to 60 and the second 30 to 80 in both directions, so 40, 40 lies
    // in both. The one made later is in front until ZOrder brings the first forward with 0 and
    // sends it back with 1.
    const QPoint overlap = pixelOf(form, 40, 40);
    EXPECT_EQ(form.childAt(overlap), second.widget());
    first.ZOrder(0);
    EXPECT_EQ(form.childAt(overlap), first.widget());
    first.ZOrder(1);
    EXPECT_EQ(form.childAt(overlap), second.widget());
}

TEST(Runtime, ManualDragDropsOnTheNextClickWithoutAClick)
{
    SquareForm form;
    rt::CommandButton source(form, u"Source"_s);
    rt::CommandButton other(form, u"Other"_s);
    source.Move(0, 0, 20, 20);
    other.Move(60, 60, 20, 20);
    int otherClicks = 0, formClicks = 0;
    other.Click = [&] { ++otherClicks; };
    form.Click = [&] { ++formClicks; };
    QStringList drops;
    form.DragDrop = [&](rt::Control& s, float x, float y) {
        drops << u"%1 %2,%3"_s.arg(s.Name()).arg(qRound(x)).arg(qRound(y));
    };
    form.Show();

    // Drag without a button held down starts a drag that lasts until the next click. That click is
    // the drop, and neither the form nor the control beneath gets a Click from it.
    source.Drag();
    ASSERT_TRUE(dragging(form));
    QTest::mouseMove(&form, pixelOf(form, 40, 40));
    clickForm(form, 40, 50); // the drop on the background
    EXPECT_EQ(drops, QStringList{u"Source 40,50"_s});
    EXPECT_FALSE(dragging(form));
    EXPECT_EQ(formClicks, 0);

    source.Drag();
    click(other); // a drop on a control without a DragDrop handler: nothing, and no Click
    EXPECT_EQ(drops.size(), 1);
    EXPECT_EQ(otherClicks, 0);
    click(other); // the drag is over: clicks are clicks again
    EXPECT_EQ(otherClicks, 1);

    source.Drag(); // and dropped outside the window, where the window hears of no click
    QEvent away(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&form, &away);
    EXPECT_FALSE(dragging(form));
    // Losing the window has ended the drag without a drop, so this click is an ordinary one: still
    // one drop in the list, and the form's first Click.
    clickForm(form, 40, 50);
    EXPECT_EQ(drops.size(), 1);
    EXPECT_EQ(formClicks, 1);
}

TEST(Runtime, OLEDragRaisesOLEStartDragAtOnce)
{
    rt::Form form;
    rt::CommandButton button(form, u"Command1"_s);
    int raised = 0;
    std::int32_t effects = 0;
    // The allowed effects come by reference, already set to copy and move, and the handler may
    // change them. The data is empty until the handler fills it.
    button.OLEStartDrag = [&](rt::DataObject& data, std::int32_t& allowed) {
        ++raised;
        effects = allowed;
        EXPECT_TRUE(data.empty());
    };
    button.OLEDrag(); // no data offered: the drag ends here
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(effects, rt::vbDropEffectCopy | rt::vbDropEffectMove);
}

} // namespace

namespace {

// A text box's scroll bars, and the corner between them, do not take the colour of the form.
TEST(Runtime, AControlsScrollBarsKeepTheSystemsColoursOnAColouredForm)
{
    rt::Form form;
    // Pure green reads the same whether red or blue comes first in the number, so it can be
    // compared with QColor below.
    form.setBackColor(0x00FF00);
    rt::TextBox box{form, u"Text1"_s, -1, true, rt::vbBoth};
    box.Move(0, 0, 3000, 2000);
    form.Show();
    auto& editor = *static_cast<QAbstractScrollArea*>(box.widget());
    const QScrollBar& across = *editor.horizontalScrollBar();
    const QScrollBar& down = *editor.verticalScrollBar();
    const QImage shown = editor.grab().toImage();
    // The corner begins just below the vertical bar, as wide as that bar and as high as the
    // horizontal one. No scroll bar covers it, so it is checked on its own.
    const QRect corner(down.mapTo(&editor, QPoint(0, down.height())), QSize(down.width(), across.height()));
    const auto greenIn = [&shown](const QRect& area) {
        int green = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                green += shown.pixelColor(x, y) == QColor(0, 255, 0);
        return green;
    };
    for (const QWidget* part : {static_cast<const QWidget*>(&across), static_cast<const QWidget*>(&down)})
        EXPECT_EQ(greenIn({part->mapTo(&editor, QPoint()), part->size()}), 0);
    EXPECT_EQ(greenIn(corner), 0);
}

// The lessons' style draws a long scroll bar's patterned track in parts: the pixels are Qt's own.
TEST(Runtime, ALongScrollBarLooksAsInTheClassicStyle)
{
    // setStyle does not take ownership, so the style is made before the bars and outlives each of
    // them.
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(u"Windows"_s));
    struct Case {
        Qt::Orientation orientation;
        QSize size;
        int maximum; // 0: the bar cannot scroll, and its whole track is patterned
    };
    for (const Case& c :
         {Case{Qt::Vertical, {16, 400}, 100}, Case{Qt::Vertical, {17, 333}, 0}, Case{Qt::Horizontal, {500, 120}, 10}}) {
        QScrollBar bar(c.orientation);
        bar.resize(c.size);
        bar.setRange(0, c.maximum);
        // A third of the way along, 33 of 100 or 3 of 10, leaves track on both sides of the scroll
        // box, so both parts are compared.
        bar.setValue(c.maximum / 3);
        const QImage ours = bar.grab().toImage();
        // The same bar is drawn again with nothing changed but the style, so any difference in the
        // pixels comes from the style.
        bar.setStyle(plain.get());
        EXPECT_EQ(ours, bar.grab().toImage()) << c.size.width() << "x" << c.size.height();
    }
}

TEST(Runtime, ScrollBarValueBySetAndByScrolling)
{
    SquareForm form;
    rt::HScrollBar bar(form, u"HScroll10"_s);
    bar.Move(10, 10, 80, 10);
    form.Show();
    // SetFocus at the end can give the bar the keyboard focus only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(bar.Value(), 0);
    bar.setValue(5000);
    EXPECT_EQ(bar.Value(), 5000);
    auto* w = qobject_cast<QScrollBar*>(bar.widget());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->value(), 5000);
    w->triggerAction(QAbstractSlider::SliderSingleStepAdd); // an arrow click moves it by 1
    EXPECT_EQ(bar.Value(), 5001);
    // 40000 is beyond what the bar takes. It is refused outright, not brought down to the maximum,
    // and the value stays at 5001.
    EXPECT_THROW(bar.setValue(40000), rt::RuntimeError);
    EXPECT_EQ(bar.Value(), 5001);
    bar.SetFocus();
    EXPECT_EQ(QApplication::focusWidget(), w);
}

// The position of a bar's scroll box at each of its paints.
struct ShownValues : QObject {
    // The filter sees a paint before the bar does and notes the value about to be drawn. It
    // returns false, so the bar still paints.
    explicit ShownValues(QScrollBar* bar) : bar_(bar) { bar->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            shown << bar_->value();
        return false;
    }
    QList<int> shown;
    QScrollBar* bar_;
};

TEST(Runtime, ScrollBarValueSetInAHandlerShowsAtItsRefreshOrTheHandlersEnd)
{
    SquareForm form;
    rt::HScrollBar bar(form, u"HScroll10"_s);
    bar.Move(10, 10, 80, 10);
    rt::TextBox box(form, u"Text1"_s);
    box.Move(10, 30, 30, 10);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The paints from opening the form are finished here, before the log is attached, so that the
    // log starts empty.
    runEventLoop();
    ShownValues log(qobject_cast<QScrollBar*>(bar.widget()));
    rt::display::runHandler([&] {
        bar.setValue(5000);
        box.Refresh(); // another control painting at once shows nothing of the bar
        EXPECT_EQ(bar.Value(), 5000);
        EXPECT_TRUE(log.shown.isEmpty());
        bar.Refresh();
        // This value is set after the bar's last Refresh in the handler, so it waits: the log
        // still holds 5000 alone when the handler returns, and the event loop then paints 7000
        // once.
        bar.setValue(7000);
        box.Refresh();
    });
    EXPECT_EQ(log.shown, (QList<int>{5000}));
    runEventLoop();
    EXPECT_EQ(log.shown, (QList<int>{5000, 7000}));
}

} // namespace
