// Drawing in the paint partner's window with the real pointer, and where the stroke goes from there.
#include <QProcess>
#include <csignal>

#include "tests/support/ole_fixture.h"

using namespace testing_support;

namespace {

class OLEDrawing : public OLELessonTest {
protected:
    static void xdotool(const QString& commands)
    {
        EXPECT_EQ(QProcess::execute(u"xdotool"_s, commands.split(u' ')), 0);
    }

    // Opens the second container, draws across the picture's corner, and waits for it to show.
    void openAndDraw()
    {
        const QImage before = shown(1);
        demonstrate(u"DoVerb"_s, 1);
        xdotool(u"search --sync --onlyvisible --all --pid %1 --name ."_s.arg(paintPartners().at(0)) +
                u" windowactivate --sync mousemove --window %1 25 60"_s);
        xdotool(u"mousedown 1 mousemove_relative 35 25 mouseup 1"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown(1) != before; }, 30000));
    }
    bool serverEnds()
    {
        return QTest::qWaitFor([&] { return !ole(1).AppIsRunning(); }, 30000);
    }

    void TearDown() override { EXPECT_TRUE(boxes.shown.empty()); }
};

TEST_F(OLEDrawing, AStrokeIsCopiedSavedAndOutlivesAKilledServer)
{
    const QImage source = sample();
    demonstrate(u"CreateEmbed"_s, 1);
    ASSERT_NO_FATAL_FAILURE(openAndDraw());
    const QImage drawn = shown(1);
    for (const QString& method : {u"Update"_s, u"Copy"_s, u"SaveToFile"_s})
        demonstrate(method, 1);
    kill(paintPartners().at(0), SIGKILL);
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
    xdotool(u"key alt+F4"_s);
    EXPECT_TRUE(serverEnds());
}

} // namespace
