#pragma once
// One container's paint partner: the process that edits its picture, and the channel to it.
//
// The program is always our own, at a fixed place beside the running one. It is told the name to
// listen under, and then gets these messages, each picture as an encoded embedded object:
//   Open(title, picture)    show this picture
//   Show()                  come to the front
//   Picture() -> picture    the picture as it stands
//   Draw(stroke)            add a stroke that was drawn elsewhere
// After every stroke of its own it sends Drawn(stroke). It touches no file, and ends with its channel.
#include <QImage>
#include <QProcess>
#include <functional>
#include <memory>

#include "runtime/services/partner_channel.h"
#include "runtime/services/stroke.h"

namespace rt {

// A server that does not start, or does not answer in time, is run-time error 31027.
class ObjectServer {
public:
    // `drawn` gets each stroke, as an event handler.
    explicit ObjectServer(std::function<void(const Stroke&)> drawn) : drawn_(std::move(drawn)) {}
    ~ObjectServer() { end(); }

    bool isRunning() const { return channel_ != nullptr; }

    void start(const QString& title, const QImage& picture);
    // Ends it at once, also one that hangs. Without one it does nothing.
    void end();

    // Of a running server.
    void bringToFront();
    QImage picture();
    void draw(const Stroke& stroke);

private:
    QVariant call(const QString& message);

    std::function<void(const Stroke&)> drawn_;
    QProcess process_;
    std::unique_ptr<PartnerChannel> channel_;
};

} // namespace rt
