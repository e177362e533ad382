// Drawing in the paint partner's window with the real pointer, and where the stroke goes from there.
#include <csignal>

#include "tests/support/finished_program.h"
#include "tests/support/ole_fixture.h"

using namespace testing_support;

namespace {

class OLEDrawing : public OLELessonTest {
protected:
    static void xdotool(const QString& commands) { EXPECT_TRUE(endsWell(u"xdotool"_s, commands.split(u' '))); }

    // Opens the container's object, and puts the pointer near the corner of the picture there.
    void open(int t)
    {
        const QList<int> before = paintPartners();
        demonstrate(u"DoVerb"_s, t);
        for (const int partner : paintPartners())
            if (!before.contains(partner))
                partners[t] = partner;
        xdotool(u"search --sync --onlyvisible --all --pid %1 --name ."_s.arg(partners[t]) +
                u" windowactivate --sync mousemove --window %1 25 60"_s);
    }
    // Draws from there by that much, and waits for it to show in the container.
    void openAndDraw(int t = 1, const QString& by = u"35 25"_s)
    {
        const QImage before = shown(t);
        open(t);
        xdotool(u"mousedown 1 mousemove_relative %1 mouseup 1"_s.arg(by));
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown(t) != before; }, 30000));
    }
    bool serverEnds()
    {
        return QTest::qWaitFor([&] { return !ole(1).AppIsRunning(); }, 30000);
    }

    void TearDown() override { EXPECT_TRUE(boxes.shown.empty()); }

    int partners[3]{};
};

TEST_F(OLEDrawing, AStrokeIsCopiedSavedAndOutlivesAKilledServer)
{
    const QImage source = sample();
    demonstrate(u"CreateEmbed"_s, 1);
    ASSERT_NO_FATAL_FAILURE(openAndDraw());
    const QImage drawn = shown(1);
    for (const QString& method : {u"Update"_s, u"Copy"_s, u"SaveToFile"_s})
        demonstrate(method, 1);
    kill(partners[1], SIGKILL);
    EXPECT_TRUE(serverEnds());

    demonstrate(u"Paste"_s, 0);
    demonstrate(u"ReadFromFile"_s, 2);
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(shown(t), drawn) << t;
    EXPECT_EQ(sample(), source);
}

TEST_F(OLEDrawing, AStrokeOnALinkIsSavedToItsSourceAndTheServerEndsWithItsWindow)
{
    demonstrate(u"CreateLink"_s, 1);
    ASSERT_NO_FATAL_FAILURE(openAndDraw());
    EXPECT_EQ(sample(), shown(1));
    // Closed by the window manager, and surely the paint window's own: a loaded machine may have
    // given the focus back to the lesson by now.
    xdotool(u"search --sync --onlyvisible --all --pid %1 --name . windowactivate --sync"_s.arg(partners[1]));
    xdotool(u"key alt+F4"_s);
    EXPECT_TRUE(serverEnds());
}

TEST_F(OLEDrawing, TwoOpenLinksToOneFileKeepEachOthersStrokes)
{
    demonstrate(u"CreateLink"_s, 1);
    demonstrate(u"CreateLink"_s, 2, u"c:/rumo_file12/OLEF10.bmp"_s);
    open(2);
    ASSERT_NO_FATAL_FAILURE(openAndDraw(1, u"0 30"_s));
    ASSERT_NO_FATAL_FAILURE(openAndDraw(2, u"40 0"_s));
    const QImage saved = sample();
    for (const int t : {1, 2}) {
        EXPECT_EQ(shown(t), saved) << t;
        demonstrate(u"Update"_s, t); // what its server holds
        EXPECT_EQ(shown(t), saved) << t;
    }
}

TEST_F(OLEDrawing, TheLastStrokeOnALargePictureSurvivesClosingTheWindowAtOnce)
{
    QImage large(1500, 1500, QImage::Format_RGB32);
    large.fill(Qt::white);
    rt::SavePicture(rt::Picture(large), kSample);
    demonstrate(u"CreateEmbed"_s, 1);
    open(1);
    xdotool(u"mousedown 1 mousemove_relative 35 25 mouseup 1 key alt+F4"_s);
    EXPECT_TRUE(serverEnds());
    EXPECT_NE(shown(1), white());
}

} // namespace
