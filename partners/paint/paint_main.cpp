// The paint partner: the server of one OLE container's picture. runtime/services/object_server.h
// starts it and lists its messages.
#include <QApplication>
#include <QTimer>

#include "partners/paint/paint_window.h"
#include "runtime/events/application.h"
#include "runtime/language/errors.h"
#include "runtime/services/object_codec.h"
#include "runtime/services/partner_channel.h"

namespace {

// Ties the two ends together by reference, so both must outlive the handlers. It has to run before
// the window is first shown: a stroke that ends while strokeEnded is unset would throw.
void serve(rt::PartnerChannel& container, paint::PaintWindow& window)
{
    // Bytes that cannot be decoded are refused with the decoder's own message, and the window is
    // then neither filled nor shown.
    container.on(u"Open"_s, [&window](const QString& title, const QByteArray& bytes) {
        try {
            window.open(title, rt::decodeObject(bytes).picture);
        } catch (const rt::RuntimeError& error) {
            throw rt::PartnerRefusal{error.message()};
        }
    });
    container.on(u"Show"_s, [&window] { window.bringToFront(); });
    container.on(u"Picture"_s, [&window] { return rt::encodeObject({window.canvas().picture()}); });
    // Canvas::draw() does not call strokeEnded, so a stroke that came from the container is not
    // sent back to it as Drawn.
    container.on(u"Draw"_s, [&window](const QByteArray& bytes) { window.canvas().draw(rt::Stroke::fromBytes(bytes)); });
    container.closed = [] { QCoreApplication::exit(0); };
    window.canvas().strokeEnded = [&container](const rt::Stroke& stroke) {
        container.notify(u"Drawn"_s, {stroke.toBytes()});
    };
}

} // namespace

int main(int argc, char** argv)
{
    rt::beforeApplication();
    QApplication app(argc, argv);
    // The program's own name counts as the first argument; the second is the name to listen on.
    if (app.arguments().size() != 2) {
        qWarning("paint: this program is started by olelesson");
        return 2;
    }
    rt::setUpApplication(u"paint"_s);

    // Window, channel and listener are destroyed in reverse order, so the window is still there
    // while the handlers that refer to it go.
    paint::PaintWindow window;
    std::unique_ptr<rt::PartnerChannel> container;
    const rt::PartnerListener listener(app.arguments()[1], [&](std::unique_ptr<rt::PartnerChannel> channel) {
        // One process serves one container: a further channel is dropped here, which closes it.
        if (container)
            return;
        container = std::move(channel);
        serve(*container, window);
    });
    if (!listener.isListening())
        return 1;
    // The lesson may have ended before it could open the picture.
    QTimer::singleShot(2 * rt::kPartnerTimeout, &window, [&window] {
        // The picture stays null until an Open has succeeded, so a refused Open ends the program
        // here as well.
        if (window.canvas().picture().isNull())
            QCoreApplication::exit(1);
    });
    return app.exec();
}
