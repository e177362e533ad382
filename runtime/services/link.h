#pragma once
// A control's DDE link to an item of another program, over the partner channel. Labels, text boxes
// and picture boxes derive from it. partners/worksheet/link_server.h lists the messages.
//
// A link method is error 293 with no link open, 285 when the partner turns it down and 286 when
// the partner does not answer in time; the control's contents then stay as they are.
#include <QImage>
#include <QString>
#include <QVariantList>
#include <memory>
#include <variant>

namespace rt {

class PartnerChannel;

enum LinkModes { vbLinkNone = 0, vbLinkAutomatic = 1, vbLinkManual = 2 };

class Link {
public:
    // "Application|Topic". A different topic ends the open link.
    void setLinkTopic(const QString& topic);

    const QString& LinkItem() const { return item_; }
    void setLinkItem(const QString& item);

    // Setting a mode opens the link, waiting for a partner that is still starting; no partner for
    // the topic is error 282. An automatic link receives its item at once and at every change. When
    // the partner ends, the mode falls back to vbLinkNone.
    int LinkMode() const { return mode_; }
    void setLinkMode(int mode);

    // Has the partner carry out a command.
    void LinkExecute(const QString& command);
    // Stores the control's contents in the item.
    void LinkPoke();
    // Puts the item into the control.
    void LinkRequest();
    // Hands the control's contents to the partner, which need not do anything with them.
    void LinkSend();

protected:
    Link();
    ~Link();

    // What the control holds; it only ever receives the same kind.
    using Contents = std::variant<QString, QImage>;
    virtual Contents linkContents() const = 0;
    virtual void setLinkContents(const Contents& contents) = 0;

private:
    void open();
    void close();
    void follow(const QString& item);
    QVariant call(const QString& message, const QVariantList& arguments);
    bool carriesPictures() const;
    // "Poke" for a text, "PokePicture" for a picture.
    QString forContents(const QString& message) const;
    QVariant packedContents() const;
    void receive(const QVariant& packed);

    QString topic_, item_;
    int mode_ = vbLinkNone;
    std::unique_ptr<PartnerChannel> channel_;
};

} // namespace rt
