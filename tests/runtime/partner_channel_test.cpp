// The partner channel with both ends in one program. Calls, which need the other end to run
// meanwhile, are tested against the real worksheet.
#include "runtime/services/partner_channel.h"

#include <QTest>
#include <gtest/gtest.h>

#include "runtime/language/literals.h"
#include "tests/support/private_runtime.h"

namespace {

using rt::PartnerChannel;

TEST(PartnerChannel, CarriesTypedMessagesBothWaysAndTellsOfTheEnd)
{
    const testing_support::PrivateRuntime runtime;
    // Nobody listens on this name yet, so connecting gives null at once instead of a channel that
    // waits.
    EXPECT_EQ(PartnerChannel::connect(u"echo"_s), nullptr);

    std::unique_ptr<PartnerChannel> served;
    const rt::PartnerListener listener(u"echo"_s, [&](std::unique_ptr<PartnerChannel> channel) {
        served = std::move(channel);
        served->on(u"Say"_s,
                   [&](const QString& text, int times) { served->notify(u"Said"_s, {text.repeated(times)}); });
        // The handler destroys the channel that is just calling it, so the test also needs a
        // channel to survive its own deletion in a callback.
        served->on(u"Quit"_s, [&] { served.reset(); });
        served->closed = [&] { served.reset(); };
    });
    ASSERT_TRUE(listener.isListening());

    for (const bool clientEnds : {true, false}) {
        auto client = PartnerChannel::connect(u"echo"_s);
        ASSERT_NE(client, nullptr);
        QStringList heard;
        client->on(u"Said"_s, [&](const QString& text) { heard << text; });
        client->closed = [&] { client.reset(); };
        // The next three messages have no handler, too few arguments or a wrong type. They must
        // vanish without a reply and without ending the channel: a reply to one would stand in
        // `heard` before the expected text.
        client->notify(u"Unknown"_s);
        client->notify(u"Say"_s, {u"too few"_s});
        client->notify(u"Say"_s, {u"wrong type"_s, u"2"_s});
        client->notify(u"Say"_s, {u"あ\r\n"_s, 2});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.isEmpty(); }, 30000));
        EXPECT_EQ(heard, QStringList{u"あ\r\nあ\r\n"_s});

        if (clientEnds)
            client.reset();
        else
            client->notify(u"Quit"_s);
        // Each end clears its own pointer from `closed` or Quit, so both become null whichever
        // side left first. The second round then connects to the same listener again.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !client && !served; }, 30000));
    }
}

} // namespace
