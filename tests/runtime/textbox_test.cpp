// A text box's Click, its held-back text, and when it gives and takes OLE drags. The offscreen
// platform ends every drag at once: whole drags are tried in tests/desktop/.
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>

#include "runtime/controls/textbox.h"
#include "runtime/events/dispatch.h"
#include "tests/support/lesson_fixture.h"

using namespace testing_support;

namespace {

// The parameter is MultiLine.
struct TextBoxOnForm : ::testing::TestWithParam<bool> {
    SquareForm form;
    rt::TextBox box{form, u"Text1"_s, -1, GetParam()};
    int clicks = 0;
    QStringList offered;
    const QPoint textStart{8, 12}, pastText{250, 12};

    void SetUp() override
    {
        box.Move(0, 0, 90, 8);
        box.setText(u"some words to drag"_s);
        box.Click = [this] { ++clicks; };
        box.OLEStartDrag = [this](rt::DataObject& data, std::int32_t&) {
            offered << (data.GetFormat(rt::vbCFText) ? data.GetData(rt::vbCFText).toString() : u"no data"_s);
        };
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    void sweep(QPoint from, QPoint to)
    {
        QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, from);
        QTest::mouseMove(form.windowHandle(), to);
        QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, to);
    }
    void selectAll() { QTest::keyClick(box.widget(), Qt::Key_A, Qt::ControlModifier); }
    QString shown() const { return box.widget()->property(GetParam() ? "plainText" : "text").toString(); }
    // Drops text behind the box's own; gives the effect that its source is told.
    Qt::DropAction drop(const QString& text)
    {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(pastText, Qt::MoveAction | Qt::CopyAction, &data, {}, {});
        QCoreApplication::sendEvent(form.windowHandle(), &enter);
        if (!enter.isAccepted())
            return Qt::IgnoreAction;
        QDropEvent drop(pastText, enter.possibleActions(), &data, {}, {});
        QCoreApplication::sendEvent(form.windowHandle(), &drop);
        return drop.dropAction();
    }
};

INSTANTIATE_TEST_SUITE_P(MultiLine, TextBoxOnForm, ::testing::Bool());

} // namespace

TEST_P(TextBoxOnForm, ClickComesAfterTheSelectionSoThatOLEDragOffersIt)
{
    box.setOLEDragMode(rt::vbOLEDragAutomatic);
    box.Click = [this] { box.OLEDrag(); };
    sweep(pastText, {3, 12});
    sweep(textStart, textStart); // a click on the selection is no drag: it places the caret
    box.setOLEDragMode(rt::vbOLEDragManual);
    sweep(pastText, {3, 12});
    // With nothing selected there is nothing to drag, so no drag waits for the next click.
    EXPECT_EQ(offered, (QStringList{box.Text(), u"no data"_s, u"no data"_s}));
}

TEST_P(TextBoxOnForm, PullingTheSelectionDragsItOnlyInTheAutomaticMode)
{
    selectAll();
    sweep(textStart, pastText);
    EXPECT_TRUE(offered.isEmpty());
    EXPECT_EQ(clicks, 1);

    box.setOLEDragMode(rt::vbOLEDragAutomatic);
    selectAll();
    sweep(textStart, pastText);
    EXPECT_EQ(offered, QStringList{u"some words to drag"_s});
    EXPECT_EQ(box.Text(), u"some words to drag"_s); // dropped nowhere
    EXPECT_EQ(clicks, 1);
}

TEST_P(TextBoxOnForm, OnlyTheAutomaticDropModeTakesText)
{
    EXPECT_EQ(drop(u" none"_s), Qt::IgnoreAction);
    box.setOLEDropMode(rt::vbOLEDropManual);
    EXPECT_EQ(drop(u" manual"_s), Qt::CopyAction);
    box.setOLEDropMode(rt::vbOLEDropAutomatic);
    EXPECT_NE(drop(u" and drop"_s), Qt::IgnoreAction);
    EXPECT_EQ(box.Text(), u"some words to drag and drop"_s);
}

// What the box shows is its Text, however the text came there; what code sets stays as it was
// set, even where the box shows it otherwise.
TEST_P(TextBoxOnForm, TheTextIsWhatTheBoxShowsHoweverItCameThere)
{
    QWidget& editor = *box.widget();
    QAccessibleInterface& reader = *QAccessible::queryAccessibleInterface(&editor);
    const std::tuple<const char*, std::function<void()>, QString> ways[] = {
        {"a screen reader writes it", [&] { setTextAsScreenReader(editor, u"3"_s); }, u"3"_s},
        {"a screen reader inserts", [&] { reader.editableTextInterface()->insertText(0, u"4"_s); }, u"4"_s},
        {"a screen reader sets the value", [&] { reader.setText(QAccessible::Value, u"5"_s); }, u"5"_s},
        {"an input method",
         [&] {
             QInputMethodEvent commit;
             commit.setCommitString(u"６"_s);
             QCoreApplication::sendEvent(&editor, &commit);
         },
         u"６"_s},
        {"a paste",
         [&] {
             QGuiApplication::clipboard()->setText(u"7"_s);
             box.SetFocus();
             QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
         },
         u"7"_s},
    };
    for (const auto& [way, put, text] : ways) {
        SCOPED_TRACE(way);
        box.setText({});
        put();
        EXPECT_EQ(shown(), text);
        EXPECT_EQ(box.Text(), text);
    }

    // A single-line editor holds at most 32767 characters, a multi-line one has no CR.
    const QString exact = u"a\r\nb"_s + QString(40000, u'x');
    box.setText(exact);
    EXPECT_NE(shown(), exact);
    EXPECT_EQ(box.Text(), exact);
}

TEST_P(TextBoxOnForm, NewTextWaitsForRefreshAMessageBoxOrTheHandlersEnd)
{
    MessageBoxes boxes;
    QStringList seen;
    rt::dispatch([&] {
        box.setText(u"1"_s);
        seen << shown();
        box.Refresh();
        box.setText(u"2"_s);
        seen << shown();
        rt::MsgBox(u"look"_s, rt::MsgIcon::None);
        box.setText(u"3"_s);
        seen << shown();
    });
    EXPECT_EQ(seen << shown(), (QStringList{u"some words to drag"_s, u"1"_s, u"2"_s, u"3"_s}));
}
