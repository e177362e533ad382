// The OLE container lesson and its containers. Drawing needs a pointer in the partner's window:
// that is in tests/desktop/.
#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QTimer>
#include <csignal>

#include "runtime/services/object_clipboard.h"
#include "tests/support/ole_fixture.h"

using namespace testing_support;

namespace {

// The file that SaveToFile, SaveToOle1File and ReadFromFile share, given relative to the sample
// drive; the number typed in the panel does not choose the name.
const QString kObjectFile = u"rumo_file12/OLEF10.ole"_s;

class OLETest : public OLELessonTest {
protected:
    // The clipboard belongs to the application and outlives a test. An object left there by an
    // earlier one would make the Paste cases succeed that expect an empty clipboard.
    OLETest() { QGuiApplication::clipboard()->clear(); }

    // The one error box since the last call; 0 for no box.
    int takeError()
    {
        // Taking the boxes also empties the collector, so a later call reports just what came
        // after this one.
        const auto taken = std::exchange(boxes.shown, {});
        EXPECT_LE(taken.size(), 1u);
        // The number stands between the first two quotes: "実行時エラー '53':" is cut to 53. A box
        // without quotes gives 0 as well, the same as no box.
        return taken.empty() ? 0 : taken.back().text.section(u'\'', 1, 1).toInt();
    }

    // Presses these buttons in the next dialog, after typing the file, if any.
    void answerDialog(const QString& title, const QStringList& buttons, const QString& file = {})
    {
        // The dialog blocks its caller in an event loop of its own, so the answer is queued
        // beforehand and runs inside that loop. Everything is captured by copy, since the
        // arguments may be gone by then; the lesson as context cancels the call if it is destroyed
        // first.
        QTimer::singleShot(0, &lesson, [=] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_TRUE(dialog);
            EXPECT_EQ(dialog->windowTitle(), title);
            // Without a file the dialog keeps the name that it offers itself.
            if (!file.isEmpty())
                dialog->findChild<QComboBox*>()->setEditText(file);
            // Captions are pressed in the order given, so options come before the button that
            // closes the dialog. The text must match exactly.
            for (const QString& caption : buttons)
                for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                    if (button->text() == caption)
                        button->click();
        });
    }
    // Click is raised directly: a simulated click would run the answer before the dialog is there.
    void insert(const QStringList& buttons, const QString& file = {})
    {
        selectMethod(u"InsertObjDlg"_s);
        // This has to stand before the click, which does not return until the dialog is closed.
        answerDialog(u"オブジェクトの挿入"_s, buttons, file);
        lesson.OLE10.raiseClick();
    }
    void pasteSpecial(const QStringList& buttons)
    {
        selectMethod(u"PasteSpecialDlg"_s);
        answerDialog(u"形式を選択して貼り付け"_s, buttons);
        lesson.OLE10.raiseClick();
    }

    QStringList columns()
    {
        QStringList texts;
        // Boxes that the current method hides are skipped, so the result shows both which columns
        // the panel has and what they start with.
        for (int n = 1; n <= 7; ++n)
            if (onScreen(lesson.panel.box(n)))
                texts << lesson.panel.box(n).Text();
        return texts;
    }
};

TEST_F(OLETest, EveryMethodShowsItsPanelAndItsExplanation)
{
    struct Case {
        const char* method;
        int lines;
        // The default lets a row leave the columns out; it then equals the join of an empty list.
        QString columns{};
    };
    // The rows follow the option buttons from the first to the last, because the loop finds its
    // button by counting. A new method has to be inserted at its own place.
    const Case cases[] = {
        {"Close", 11},
        {"Copy", 13},
        {"CreateEmbed", 13, kSample + u" Paint.Picture"_s},
        {"CreateLink", 12, kSample},
        {"Delete", 12},
        {"DoVerb", 18, u"2"_s},
        {"Drag", 9},
        {"FetchVerbs", 10},
        {"InsertObjDlg", 9},
        {"Move", 14, u"10 10 100 100 10 10"_s},
        {"Paste", 17, u"2 False 1"_s},
        {"PasteSpecialDlg", 14, u"2 False"_s},
        {"ReadFromFile", 15, u"1 1"_s},
        {"Refresh", 16, u"0 0 0"_s},
        {"SaveToFile", 17, u"1 1"_s},
        {"SaveToOle1File", 10, u"1 1"_s},
        {"SetFocus", 8},
        {"ShowWhatsThis", 8, u"1"_s},
        {"Update", 8},
        {"ZOrder", 11},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        const QString method = QString::fromLatin1(c.method);
        click(lesson.Option(++number));
        const QStringList lines = lesson.Text200.Text().split(u"\r\n"_s);
        EXPECT_EQ(lesson.Option(number).Caption(), method);
        EXPECT_TRUE(lines.first().startsWith(u"1.["_s + method));
        EXPECT_EQ(lines.size(), c.lines);
        // The ending is compared exactly: a full-width space for FetchVerbs, three ordinary spaces
        // for the others. Trimming the texts would break this.
        EXPECT_EQ(lines.last(), method == u"FetchVerbs" ? u"　"_s : u"   "_s);
        EXPECT_EQ(columns().join(u' '), c.columns);
        EXPECT_EQ(onScreen(lesson.List1), method == u"FetchVerbs");
        // Merely choosing SaveToOle1File brings a box. Taking the boxes here keeps that one from
        // being counted for the next method.
        EXPECT_EQ(std::exchange(boxes.shown, {}).size(), method == u"SaveToOle1File" ? 1u : 0u);
    }
}

TEST_F(OLETest, NoticesConcernTheClickedContainersOwnServer)
{
    clickAt(lesson, 300, 250); // the background runs nothing
    // Container 1 now has a running server while container 0 is tested, so a notice that looked
    // for a server anywhere would stay away and fail the loop.
    demonstrate(u"DoVerb"_s, 1);
    ASSERT_TRUE(ole(1).AppIsRunning());
    for (const QString& method : {u"Close"_s, u"Copy"_s, u"DoVerb"_s, u"FetchVerbs"_s, u"Paste"_s, u"SaveToFile"_s}) {
        demonstrate(method, 0);
        ASSERT_EQ(boxes.shown.size(), 1u);
        // The box is removed as it is read, which lets the next pass again demand exactly one.
        EXPECT_TRUE(std::exchange(boxes.shown, {})[0].text.startsWith(method + u"プロパティ\n\n"_s));
    }
    demonstrate(u"FetchVerbs"_s, 1);
    // A second run on the same container must rebuild the list and not append to it: still two
    // entries, whose texts joined give 編集開く.
    click(target(1));
    EXPECT_EQ(lesson.List1.ListCount(), 2);
    EXPECT_EQ(lesson.List1.List(0) + lesson.List1.List(1), u"編集開く"_s);
    EXPECT_EQ(takeError(), 0);
}

TEST_F(OLETest, MenuAndDoubleClickOpenOneServerEachAndItEndsWithTheObject)
{
    click(target(0), Qt::RightButton);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    // The second entry is clicked at its real place in the popup, so the menu's own mouse handling
    // is part of the test.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(1)).center());
    EXPECT_TRUE(ole(0).AppIsRunning());
    EXPECT_TRUE(boxes.shown.empty()); // no Click, which would have run Close

    // A double click can bring a Click too. With SetFocus selected, that does not close the server
    // which the double click opens.
    selectMethod(u"SetFocus"_s);
    QTest::mouseDClick(lesson.windowHandle(), Qt::LeftButton, {}, target(1).widget()->geometry().center());
    // Five verbs on one container must share a server. With those of the other two containers, the
    // count after the reset is 3, so the reset ends none of them either.
    for (const QString& verb : {u"0"_s, u"1"_s, u"2"_s, u"-1"_s, u"-2"_s})
        demonstrate(u"DoVerb"_s, 2, verb);
    click(lesson.Command101);
    EXPECT_EQ(paintPartners().size(), 3);

    // Three ways for an object to go: closed, deleted, or replaced by a new one. Each has to end
    // the server of its own container.
    demonstrate(u"Close"_s, 0);
    demonstrate(u"Delete"_s, 1);
    demonstrate(u"CreateEmbed"_s, 2);
    EXPECT_FALSE(ole(0).AppIsRunning() || ole(1).AppIsRunning() || ole(2).AppIsRunning());
    EXPECT_TRUE(paintPartners().isEmpty());
    EXPECT_EQ(shown(0), white());
    // A deleted object leaves the container's back colour, and the replaced one shows the new
    // picture. Colours are written with red in the lowest byte, so 0x8080FF is a light red.
    EXPECT_EQ(shown(1).pixelColor(5, 5), rt::toQColor(0x8080FF));
    EXPECT_EQ(shown(2), sample());
    // QDir leaves sockets and other special files out unless System is asked for. This checks that
    // the ended servers left none of them in the runtime folder.
    EXPECT_TRUE(QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).isEmpty(QDir::System | QDir::NoDotAndDotDot));
    EXPECT_EQ(takeError(), 0);
}

TEST_F(OLETest, AServerThatHangsOrIsKilledLeavesThePicture)
{
    demonstrate(u"CreateEmbed"_s, 1);
    demonstrate(u"DoVerb"_s, 1);
    // SIGKILL gives the server no chance to report its end, so the container has to notice the
    // loss by itself, within 30 seconds here.
    kill(paintPartners().at(0), SIGKILL);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ole(1).AppIsRunning(); }, 30000));

    // DoVerb is still selected, so this click starts a fresh server for the same object.
    click(target(1));
    // A stopped process still exists but answers nothing. Update must give up with an error
    // instead of waiting forever, and Close must still be able to get rid of the process.
    kill(paintPartners().at(0), SIGSTOP);
    demonstrate(u"Update"_s, 1);
    EXPECT_EQ(takeError(), 31027);
    demonstrate(u"Close"_s, 1);
    EXPECT_TRUE(paintPartners().isEmpty());
    EXPECT_EQ(shown(1), sample());
    EXPECT_EQ(takeError(), 0);
}

TEST_F(OLETest, BadInputShowsTheErrorAndKeepsTheObjectAndItsServer)
{
    drive.addFile(u"text.bmp"_s, "no picture");
    // This one is a proper image, but 5000 pixels wide; it is refused with the same error as the
    // file that holds no picture.
    QImage(5000, 1, QImage::Format_Mono).save(drive.local(u"wide.bmp"_s));
    demonstrate(u"CreateEmbed"_s, 1);
    demonstrate(u"DoVerb"_s, 1);
    // Paths that lead off the drive count as not found, just like a missing file. File numbers run
    // from 1 to 511, so 0 and 512 give 52, while 1 is accepted and fails on the missing file. Both
    // paste methods fail because the fixture has emptied the clipboard.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"CreateEmbed", "C:\\none.bmp", 53},
        {"CreateEmbed", "C:\\text.bmp", 481},
        {"CreateEmbed", "C:\\wide.bmp", 481},
        {"CreateLink", "C:\\..\\x.bmp", 53},
        {"CreateLink", "/etc/passwd", 53},
        {"CreateLink", "", 53},
        {"DoVerb", "3", 5},
        {"DoVerb", "6", 5},
        {"DoVerb", "-3", 5},
        {"DoVerb", "x", 13},
        {"DoVerb", "-32768", 6},
        {"Paste", "", 31007},
        {"PasteSpecialDlg", "", 31007},
        {"SaveToFile", "0", 52},
        {"ReadFromFile", "512", 52},
        {"ReadFromFile", "1", 53},
    };
    for (const auto& [method, text, error] : cases) {
        // The same container is used throughout, with its object and server left in place, so
        // damage done by one failure would show in the checks after the loop.
        demonstrate(QString::fromLatin1(method), 1, QString::fromLatin1(text));
        EXPECT_EQ(takeError(), error) << method << ' ' << text;
    }
    // SaveToFile must reject its number before it creates the file.
    EXPECT_FALSE(QFile::exists(drive.local(kObjectFile)));
    drive.addFile(kObjectFile, "");
    click(target(1)); // under the same file number, which the failure has not left open
    EXPECT_EQ(takeError(), 321);

    selectMethod(u"CreateEmbed"_s);
    lesson.panel.Text1.setText(QString());
    // With no file given, the class name decides what is created. A program path is not a class:
    // it gives 31023 and starts nothing, and the old object stays.
    lesson.panel.Text2.setText(u"/bin/sh"_s);
    click(target(1));
    EXPECT_EQ(takeError(), 31023);
    EXPECT_TRUE(ole(1).AppIsRunning());
    EXPECT_EQ(shown(1), sample());

    lesson.panel.Text2.setText(u"Paint.Picture"_s);
    // A known class without a file does replace the object, this time with a blank one.
    click(target(1));
    EXPECT_EQ(shown(1), white());
}

TEST_F(OLETest, WhatWasSavedIsReadBackAndSurvivesSavingAnEmptyContainer)
{
    demonstrate(u"CreateLink"_s, 1);
    demonstrate(u"DoVerb"_s, 1);
    demonstrate(u"SaveToFile"_s, 1, u"511"_s);
    demonstrate(u"Delete"_s, 2);
    // Container 2 is empty now, so all three methods must fail. SaveToOle1File among them must not
    // touch the file, because the next step reads back what SaveToFile stored there.
    for (const QString& method : {u"DoVerb"_s, u"Update"_s, u"SaveToOle1File"_s}) {
        demonstrate(method, 2);
        EXPECT_TRUE(boxes.lastIsError(31004)) << method.toStdString();
        // Clearing matters, as lastIsError would otherwise be satisfied by the box of the previous
        // method.
        boxes.shown.clear();
    }
    demonstrate(u"ReadFromFile"_s, 2);
    EXPECT_EQ(shown(2), sample());
    // The file keeps the kind of object as well as the picture: a link comes back as a link.
    EXPECT_EQ(ole(2).OLEType(), rt::vbOLELinked);

    // Text that is no number does no harm here, since this method does not use the box. It
    // overwrites the same file, so the next read brings container 0's blank embedded object.
    demonstrate(u"SaveToOle1File"_s, 0, u"not read"_s);
    demonstrate(u"ReadFromFile"_s, 2);
    EXPECT_EQ(shown(2), white());
    EXPECT_EQ(ole(2).OLEType(), rt::vbOLEEmbedded);
}

TEST_F(OLETest, UpdateFollowsTheSourceOfALinkOnly)
{
    demonstrate(u"CreateEmbed"_s, 0);
    demonstrate(u"CreateLink"_s, 1, kSample + u" \r\n"_s); // as typed, and ended with Enter
    // Kept before the source file is overwritten with white in the next line, as the embedded copy
    // is expected to go on showing this picture.
    const QImage before = sample();
    rt::SavePicture(rt::Picture(white()), kSample);
    demonstrate(u"Update"_s, 0);
    click(target(1));
    EXPECT_EQ(shown(0), before);
    EXPECT_EQ(shown(1), white());
}

TEST_F(OLETest, ALinkFromElsewhereOpensOnlyAPictureOnTheDrive)
{
    drive.addFile(u"letter.txt"_s, "not to be painted over");
    for (const auto& [source, error] :
         {std::pair{u"C:\\..\\x.bmp"_s, 53}, {u"/bin/sh"_s, 53}, {u"C:\\letter.txt"_s, 481}}) {
        // The clipboard claims a picture together with a source of its own choosing. Paste accepts
        // both; the source is examined when DoVerb wants to open it, and the pasted picture stays
        // after the refusal.
        rt::copyToClipboard({sample(), source});
        demonstrate(u"Paste"_s, 1);
        demonstrate(u"DoVerb"_s, 1);
        EXPECT_EQ(takeError(), error);
        EXPECT_EQ(shown(1), sample());
    }
    // Refusal has to come before a server is started, otherwise it could save over the text file.
    EXPECT_TRUE(paintPartners().isEmpty());
}

TEST_F(OLETest, TheClipboardTakesAndGivesPlainImagesToo)
{
    QImage foreign(80, 80, QImage::Format_ARGB32);
    foreign.fill(Qt::transparent);
    foreign.setPixelColor(3, 4, Qt::red);
    // A plain image carries no object data, which is how other programs would offer one.
    QGuiApplication::clipboard()->setImage(foreign);
    demonstrate(u"Paste"_s, 1);
    EXPECT_EQ(lesson.panel.Text2.Text(), u"True"_s);
    EXPECT_EQ(shown(1).pixelColor(3, 4), QColor(Qt::red));
    // Transparent pixels become white in the container, while the single red one survives.
    EXPECT_EQ(shown(1).pixelColor(4, 4), QColor(Qt::white));

    demonstrate(u"CreateLink"_s, 1);
    demonstrate(u"DoVerb"_s, 1);
    demonstrate(u"Copy"_s, 1);
    // One Copy serves two readers: other programs find an ordinary image, and Paste finds the
    // object, which is still a link.
    EXPECT_EQ(corner(QGuiApplication::clipboard()->image()), sample());
    demonstrate(u"Paste"_s, 0);
    EXPECT_EQ(ole(0).OLEType(), rt::vbOLELinked);
}

TEST_F(OLETest, TheDialogsDoWhatWasChosenAndCancellingNothing)
{
    const QString ok = u"OK"_s, cancel = u"キャンセル"_s, fromFile = u"ファイルから作成"_s;
    insert({fromFile, u"リンク"_s, ok}); // the picture that it offers
    EXPECT_EQ(ole(0).OLEType(), rt::vbOLELinked);
    // This puts the linked object on the clipboard. The insertions that follow do not change it,
    // so the later PasteSpecial steps work from this copy.
    ole(0).Copy();
    insert({fromFile, ok}, kSample);
    insert({cancel});
    // Choosing the link option and then cancelling must leave the embedded object from the step
    // before.
    pasteSpecial({u"リンク貼り付け"_s, cancel});
    EXPECT_EQ(ole(0).OLEType(), rt::vbOLEEmbedded);
    EXPECT_EQ(shown(0), sample());

    // With OK alone the dialog creates a new object, so a server opens and the picture is blank.
    insert({ok});
    EXPECT_TRUE(ole(0).AppIsRunning());
    EXPECT_EQ(shown(0), white());

    // The same clipboard content gives a link or an embedded object, depending on the option
    // pressed.
    pasteSpecial({u"リンク貼り付け"_s, ok});
    EXPECT_EQ(ole(0).OLEType(), rt::vbOLELinked);
    pasteSpecial({ok});
    EXPECT_EQ(ole(0).OLEType(), rt::vbOLEEmbedded);
    EXPECT_EQ(shown(0), sample());
    EXPECT_EQ(takeError(), 0);
}

TEST_F(OLETest, TheRefreshColourShowsAroundAPictureLargerThanItsContainer)
{
    demonstrate(u"Refresh"_s, 1);
    // The point lies close to the left edge, where a picture that filled the whole container would
    // hide the colour.
    EXPECT_EQ(target(1).widget()->grab().toImage().pixelColor(6, 30), rt::toQColor(0xC0));
}

TEST_F(OLETest, ADropOnTheThirdLabelMovesOnlyUnderTheFourthUsage)
{
    selectMethod(u"Drag"_s);
    selectUsage(2);
    // The first click picks the container up and the next one, on the label, drops it. Under the
    // second usage its top stays at 250.
    click(target(0));
    click(lesson.Label51);
    EXPECT_EQ(target(0).Top(), 250);

    click(target(0));
    // A mouse click on the option would itself end the drag, so the value is set directly. The
    // usage that counts is the one in force at the drop, not at the pick-up.
    lesson.Option34.setValue(true); // with the keyboard, during the drag
    click(lesson.Label51);
    EXPECT_LT(target(0).Top(), 60);
}

} // namespace
