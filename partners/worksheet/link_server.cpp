/*
 * Answers the requests of linked programs from the cell store and tells them of changes. Each
 * connection becomes a Client with its own handlers, which check the item, settle any editing in
 * the window and then read or write the store. A write comes back through cellChanged to
 * tellFollowers(), so a poke and an edit in the grid reach followers by the same path. Bad input
 * is answered by throwing a PartnerRefusal.
 */
#include "partners/worksheet/link_server.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>

#include "runtime/graphics/png.h"

namespace worksheet {
namespace {

// A refusal names what it refuses first, cut short so that a long text from outside cannot fill the
// lesson's error box: `sentence` holds %1 where it goes.
[[noreturn]] void refuse(const QString& sentence, const QString& what)
{
    throw rt::PartnerRefusal{sentence.arg(what.left(80))};
}

// Returns a cell inside the sheet or throws, so a handler may also call it just to check an item,
// as Send does.
Address cellOf(const QString& item)
{
    if (const std::optional<Address> at = Address::parse(item))
        return *at;
    refuse(u"%1 はワークシートにないセルです。"_s, item);
}

Cell pictureCell(const QByteArray& png)
{
    // No bytes give an empty cell, so poking an empty picture clears the cell.
    if (png.isEmpty())
        return {};
    const QImage picture = rt::fromPng(png);
    if (picture.isNull())
        throw rt::PartnerRefusal{u"ピクチャを読み取れません。"_s};
    // The bytes are kept as they came and are what a later request returns; the thumbnail is only
    // for the grid.
    return {.png = png,
            .thumbnail = picture.scaled(kCellSize - QSize(8, 2), Qt::KeepAspectRatio, Qt::SmoothTransformation)};
}

QByteArray pictureOf(const Cell& cell)
{
    // A cell without text gives its picture, or no bytes if it is empty.
    if (cell.text.isEmpty())
        return cell.png;
    // At most 1000 characters and 1000 x 1000 pixels are drawn, so a huge text cannot demand a
    // huge image. With the margin of 2 on each side the image is at most 1004 x 1004.
    const QString text = cell.text.left(1000).remove(u'\r');
    const QSize textSize = QFontMetrics(QGuiApplication::font()).size(0, text).boundedTo({1000, 1000});
    QImage image(textSize + QSize(4, 4), QImage::Format_RGB32);
    image.fill(Qt::white);
    // The painter is a temporary and ends with this statement, before the image is encoded.
    QPainter(&image).drawText(QRect({2, 2}, textSize), 0, text);
    return rt::toPng(image);
}

} // namespace

// The listener is the last member, so the client list exists before a channel can arrive and is
// destroyed after the listener.
LinkServer::LinkServer(CellStore& store, WorksheetWindow& window)
    : store_(store), window_(window), listener_(kServerName, std::bind_front(&LinkServer::serve, this))
{
    if (!listener_.isListening())
        qWarning("worksheet: cannot listen in the runtime folder; no lesson can link to this worksheet");
    connect(&store_, &CellStore::cellChanged, this, &LinkServer::tellFollowers);
}

void LinkServer::serve(std::unique_ptr<rt::PartnerChannel> channel)
{
    // A list keeps its iterators valid while other clients come and go, so the handlers can hold
    // this one until closed erases it.
    const auto client = clients_.insert(clients_.end(), {std::move(channel)});
    rt::PartnerChannel& link = *client->channel;
    link.closed = [this, client] { clients_.erase(client); };

    link.on(u"Activate"_s, [this] { window_.activate(); });
    link.on(u"Open"_s, [](const QString& topic) {
        if (topic.compare(kSheetName, Qt::CaseInsensitive) != 0)
            refuse(u"%1 というシートはありません。"_s, topic);
    });
    link.on(u"Execute"_s, [this](const QString& command) { execute(command); });

    link.on(u"Poke"_s, [this](const QString& item, const QString& text) { poke(item, {.text = text}); });
    link.on(u"Request"_s, [this](const QString& item) { return request(item).text; });
    link.on(u"Send"_s, [](const QString& item, const QString&) { cellOf(item); });
    link.on(u"Advise"_s, [this, client](const QString& item) { return advise(*client, item, false).text; });

    link.on(u"PokePicture"_s, [this](const QString& item, const QByteArray& png) { poke(item, pictureCell(png)); });
    link.on(u"RequestPicture"_s, [this](const QString& item) { return pictureOf(request(item)); });
    link.on(u"SendPicture"_s, [](const QString& item, const QByteArray&) { cellOf(item); });
    link.on(u"AdvisePicture"_s, [this, client](const QString& item) { return pictureOf(advise(*client, item, true)); });
}

void LinkServer::execute(const QString& command)
{
    // [SELECT("R3C2")] captures R3C2; nothing may stand before or after the brackets.
    static const QRegularExpression select(uR"re(\A\[SELECT\("([^"]*+)"\)\]\z)re"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = select.match(command);
    if (!match.hasMatch())
        refuse(u"%1 は実行できないコマンドです。"_s, command);
    // The TextBox lesson sends this while it has not named a cell yet.
    if (match.captured(1).isEmpty())
        return;
    window_.select(cellOf(match.captured(1)));
    window_.comeForward();
}

void LinkServer::poke(const QString& item, const Cell& contents)
{
    // The item is checked first, so a refused poke leaves the window and the store untouched.
    const Address at = cellOf(item);
    window_.finishEditing();
    store_.setCell(at, contents);
    window_.comeForward();
    window_.scrollTo(at);
}

Cell LinkServer::request(const QString& item)
{
    // Comes before the read, so that a cell it changes is returned with its new contents.
    window_.finishEditing();
    return store_.cell(cellOf(item));
}

Cell LinkServer::advise(Client& client, const QString& item, bool asPicture)
{
    // A bad item throws here, before the fields change, and the client goes on following its
    // former cell. A good one replaces the former: a client follows one cell at a time.
    const Cell current = item.isEmpty() ? Cell() : request(item);
    client.followedItem = item;
    client.followsPicture = asPicture;
    return current;
}

void LinkServer::tellFollowers(Address changed)
{
    const Cell cell = store_.cell(changed);
    for (const Client& client : clients_) {
        // An empty item parses to nothing and so equals no cell, which is how "" stops the
        // messages.
        if (Address::parse(client.followedItem) != changed)
            continue;
        // The item goes back as the client spelled it, "r3c2" for instance, not in the form of
        // Address::text(). The client that made the change is told too if it follows the cell.
        if (client.followsPicture)
            client.channel->notify(u"ChangedPicture"_s, {client.followedItem, pictureOf(cell)});
        else
            client.channel->notify(u"Changed"_s, {client.followedItem, cell.text});
    }
}

} // namespace worksheet
