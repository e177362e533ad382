/*
 * Holds one conversation with a partner program and moves the control's text or picture across it.
 * Setting a mode other than vbLinkNone opens the channel if there is none; later requests go
 * through call, which turns a failed outcome into a run-time error. In automatic mode the partner
 * also sends changes on its own, and these end in receive like a requested value. The link can be
 * closed from this side or by the partner's end, and either way the mode goes back to vbLinkNone.
 */
#include "runtime/services/link.h"

#include "runtime/graphics/png.h"
#include "runtime/language/errors.h"
#include "runtime/language/literals.h"
#include "runtime/services/partner_channel.h"
#include "runtime/services/shell.h"

namespace rt {

Link::Link() = default;
Link::~Link() = default;

void Link::setLinkTopic(const QString& topic)
{
    if (topic != topic_)
        close();
    topic_ = topic;
}

void Link::setLinkItem(const QString& item)
{
    if (mode_ == vbLinkAutomatic)
        follow(item);
    // Set only after follow has succeeded: if the partner refuses the new item, the old one stays.
    item_ = item;
}

void Link::setLinkMode(int mode)
{
    if (mode < vbLinkNone || mode > vbLinkManual)
        raise(ErrorNumber::InvalidPropertyValue);
    if (mode == vbLinkNone)
        return close();
    if (!channel_)
        open();
    // mode_ still holds the old mode here. Going from automatic to manual advises on an empty
    // item, whose reply is not put into the control; going from none to manual sends no Advise.
    if (mode == vbLinkAutomatic)
        follow(item_);
    else if (mode_ == vbLinkAutomatic)
        follow({});
    mode_ = mode;
}

void Link::LinkExecute(const QString& command) { call(u"Execute"_s, {command}); }
void Link::LinkPoke() { call(forContents(u"Poke"_s), {item_, packedContents()}); }
void Link::LinkRequest() { receive(call(forContents(u"Request"_s), {item_})); }
void Link::LinkSend() { call(forContents(u"Send"_s), {item_, packedContents()}); }

// --- The conversation --------------------------------------------------------------------

void Link::open()
{
    // Only a worksheet that is just starting is waited for.
    auto channel = PartnerChannel::connect(topic_.section(u'|', 0, 0).toLower(), patienceSinceStart(kPartnerTimeout));
    // "Excel|Sheet1" looks for the partner "excel" and opens "Sheet1"; having no channel counts as
    // Gone.
    const auto outcome = channel ? channel->call(u"Open"_s, {topic_.section(u'|', 1)}).outcome : PartnerReply::Gone;
    if (outcome != PartnerReply::Answered)
        raise(outcome == PartnerReply::TimedOut ? ErrorNumber::LinkTimeout : ErrorNumber::NoLinkPartner, topic_);

    const auto changed = [this](const QString& item, const QVariant& packed) {
        // A change can still be on its way when the link has turned to something else.
        if (mode_ == vbLinkAutomatic && item == item_)
            receive(packed);
    };
    channel->on(u"Changed"_s, [changed](const QString& item, const QString& text) { changed(item, text); });
    channel->on(u"ChangedPicture"_s, [changed](const QString& item, const QByteArray& png) { changed(item, png); });
    channel->closed = [this] { close(); };
    // Kept only once Open was answered, so after a failed open the next setLinkMode tries again.
    channel_ = std::move(channel);
}

void Link::close()
{
    mode_ = vbLinkNone;
    channel_.reset();
}

void Link::follow(const QString& item)
{
    const QVariant current = call(forContents(u"Advise"_s), {item});
    if (!item.isEmpty())
        receive(current);
}

QVariant Link::call(const QString& message, const QVariantList& arguments)
{
    if (!channel_)
        raise(ErrorNumber::NoLink);
    const PartnerReply reply = channel_->call(message, arguments);
    switch (reply.outcome) {
    case PartnerReply::Answered: break;
    case PartnerReply::Refused: raise(ErrorNumber::LinkRefused, reply.value.toString());
    case PartnerReply::TimedOut: raise(ErrorNumber::LinkTimeout);
    // close comes before the error, so whoever handles it already reads vbLinkNone.
    case PartnerReply::Gone: close(); raise(ErrorNumber::NoLink);
    }
    return reply.value;
}

// --- Texts and pictures ------------------------------------------------------------------

bool Link::carriesPictures() const { return std::holds_alternative<QImage>(linkContents()); }

QString Link::forContents(const QString& message) const { return carriesPictures() ? message + u"Picture"_s : message; }

QVariant Link::packedContents() const
{
    if (carriesPictures())
        return toPng(std::get<QImage>(linkContents()));
    return std::get<QString>(linkContents());
}

// Pictures travel as PNG bytes. Bytes that make no picture leave the control as it is.
void Link::receive(const QVariant& packed)
{
    if (!carriesPictures())
        setLinkContents(packed.toString());
    else if (const QImage picture = fromPng(packed.toByteArray()); !picture.isNull())
        setLinkContents(picture);
}

} // namespace rt
