/*
 * Runs a paint program as a child process and edits one picture in it over a channel. start must
 * succeed before the other methods, which use the channel without testing it; strokes made in the
 * program come back as Drawn messages and go to drawn_. If the partner closes the channel, end
 * drops it and ends the process.
 */
#include "runtime/services/object_server.h"

#include <QCoreApplication>
#include <QFile>

#include "runtime/events/dispatch.h"
#include "runtime/language/errors.h"
#include "runtime/language/installation.h"
#include "runtime/services/object_codec.h"

namespace rt {
namespace {

[[noreturn]] void fail(const QString& what)
{
    raise(ErrorNumber::CannotActivateObject, u"[%1] のアプリケーション%2"_s.arg(kPaintClassTitle, what));
}

} // namespace

void ObjectServer::start(const QString& title, const QImage& picture)
{
    static int starts = 0;
    // Process number and counter keep names apart: process 4711 uses paint-4711-1, then
    // paint-4711-2.
    const QString name = u"paint-%1-%2"_s.arg(QCoreApplication::applicationPid()).arg(++starts);
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(partnerProgram(u"paint"_s), {name});
    if (process_.waitForStarted(int(kPartnerTimeout.count())))
        channel_ = PartnerChannel::connect(name, kPartnerTimeout);
    // Nobody else has business with this server, and killed it could not tidy up itself.
    QFile::remove(partnerSocketPath(name));

    if (channel_) {
        // The handlers are set before Open is sent, so a stroke made right after it isn't missed.
        channel_->closed = [this] { end(); };
        channel_->on(u"Drawn"_s,
                     [this](const QByteArray& bytes) { dispatch([&] { drawn_(Stroke::fromBytes(bytes)); }); });
        if (channel_->call(u"Open"_s, {title, encodeObject({picture})}).outcome == PartnerReply::Answered)
            return;
    }
    // Clears up before raising, whether the program didn't start, gave no channel or didn't answer
    // Open.
    end();
    fail(u"を起動できません。"_s);
}

// The server has nothing to save: every stroke is with the container already.
void ObjectServer::end()
{
    channel_.reset();
    process_.kill();
    process_.waitForFinished(int(kPartnerTimeout.count()));
}

void ObjectServer::bringToFront() { call(u"Show"_s); }

QImage ObjectServer::picture() { return decodeObject(call(u"Picture"_s).toByteArray()).picture; }

// Sent without waiting for an answer, unlike the requests that go through call.
void ObjectServer::draw(const Stroke& stroke) { channel_->notify(u"Draw"_s, {stroke.toBytes()}); }

QVariant ObjectServer::call(const QString& message)
{
    const PartnerReply reply = channel_->call(message);
    if (reply.outcome != PartnerReply::Answered)
        fail(u"が応答しません。"_s);
    return reply.value;
}

} // namespace rt
