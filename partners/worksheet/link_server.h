#pragma once
// What the worksheet answers on the partner channel. An item is a cell such as "R3C2"; pictures
// travel as PNG bytes, and no bytes are no picture.
//
//   Open(topic)          refused for any topic but Sheet1
//   Execute(command)     [SELECT("R3C2")] moves the cell cursor
//   Poke(item, text)     stores the text and scrolls to it
//   Request(item)        returns the text
//   Send(item, text)     is acknowledged and has no effect
//   Advise(item)         as Request, and from then on sends Changed(item, text); "" stops that
//   Activate()           from a second start: the window comes to the front and takes the focus
//
// PokePicture, RequestPicture, SendPicture, AdvisePicture and ChangedPicture do the same with
// pictures; the picture of a cell that holds a text is an image of that text.
#include <list>

#include "partners/worksheet/worksheet_window.h"
#include "runtime/services/partner_channel.h"

namespace worksheet {

// The application of the link topic "Excel|Sheet1".
inline const QString kServerName = u"excel"_s;

class LinkServer : public QObject {
public:
    LinkServer(CellStore& store, WorksheetWindow& window);

private:
    struct Client {
        std::unique_ptr<rt::PartnerChannel> channel;
        QString followedItem{};
        bool followsPicture = false;
    };

    void serve(std::unique_ptr<rt::PartnerChannel> channel);
    void execute(const QString& command);
    void poke(const QString& item, const Cell& contents);
    Cell request(const QString& item);
    Cell advise(Client& client, const QString& item, bool asPicture);
    void tellFollowers(Address changed);

    CellStore& store_;
    WorksheetWindow& window_;
    std::list<Client> clients_;
    rt::PartnerListener listener_;
};

} // namespace worksheet
