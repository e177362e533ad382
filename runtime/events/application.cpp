#include "runtime/events/application.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTranslator>
#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>
#include <thread>

namespace rt {

namespace {

// Parsing the configuration files is the better part of the first text's cost, and connecting
// to the display leaves time for it. Joined before the first text, or at exit at the latest.
std::jthread fontConfiguration;

// Reads the font configuration on another processor than this thread's, which the scheduler
// would otherwise often share between the two for the first milliseconds. With one processor
// there is nothing to gain, and Qt reads it when it first needs it.
void readFontConfigurationAside()
{
    cpu_set_t others;
    if (sched_getaffinity(0, sizeof others, &others) != 0)
        return;
    CPU_CLR(sched_getcpu(), &others);
    if (CPU_COUNT(&others) == 0)
        return;
    fontConfiguration = std::jthread([] { FcInit(); });
    pthread_setaffinity_np(fontConfiguration.native_handle(), sizeof others, &others);
}

// Qt fills a patterned area of more lines than this on several threads, which it starts first.
constexpr int kLinesFilledAtOnce = 95;

// The classic style, whose scroll bars fill their patterned track in bands on this thread, to the
// same pixels.
class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle() : QProxyStyle(QStyleFactory::create(u"Windows"_s)) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* track = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (!track || !isPattern(element, *track) || track->rect.height() <= kLinesFilledAtOnce) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionSlider band = *track;
        for (int top = track->rect.top(); top <= track->rect.bottom(); top += kLinesFilledAtOnce) {
            band.rect.setRect(track->rect.left(), top, track->rect.width(),
                              std::min(kLinesFilledAtOnce, track->rect.bottom() + 1 - top));
            QProxyStyle::drawControl(element, &band, painter, widget);
        }
    }

private:
    // The track either side of the slider, and the whole track of a bar that cannot scroll.
    static bool isPattern(ControlElement element, const QStyleOption& option)
    {
        return element == CE_ScrollBarAddPage || element == CE_ScrollBarSubPage ||
               (element == CE_ScrollBarSlider && !(option.state & State_Enabled));
    }
};

// The system's colours, which no form's colours show through.
QPalette systemColours()
{
    QPalette colours = QApplication::palette();
    colours.setResolveMask(~QPalette::ResolveMask(0));
    return colours;
}

// The classic style, but for the overflow button that every menu bar makes at once and seldom
// shows: its icon is drawn rather than read. And the scroll bars of a text box or a list, and the
// corner between two of them, keep the system's colours whatever the colours of the form round them.
class ApplicationStyle : public QProxyStyle {
public:
    ApplicationStyle() : QProxyStyle(newClassicStyle()) {}

    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        if (qobject_cast<QScrollBar*>(widget))
            widget->setPalette(systemColours());
    }
    using QProxyStyle::polish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_PanelScrollAreaCorner) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        QStyleOption corner = *option;
        corner.palette = systemColours();
        QProxyStyle::drawPrimitive(element, &corner, painter, widget);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon != SP_ToolBarHorizontalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        return drawnIcon([](QPainter& chevrons) {
            chevrons.setPen(QPen(Qt::black, 1.5));
            for (const int x : {4, 9})
                chevrons.drawPolyline(QPolygon{{x, 4}, {x + 3, 8}, {x, 12}});
        });
    }
};

} // namespace

QStyle* newClassicStyle() { return new ClassicStyle; }

QIcon drawnIcon(const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    draw(painter);
    painter.end();
    return QIcon(pixmap);
}

void beforeApplication()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    readFontConfigurationAside();
}

void setUpApplication(const QString& title, const QString& version)
{
    QCoreApplication::setApplicationName(title);
    QCoreApplication::setOrganizationName(u"velmarin"_s);
    QCoreApplication::setApplicationVersion(version);
    // The classic look has icons of its own; searching the desktop's themes for them is slow.
    QGuiApplication::setDesktopSettingsAware(false);
    QApplication::setStyle(new ApplicationStyle);
    if (fontConfiguration.joinable())
        fontConfiguration.join();
    QFont font(u"IPAPGothic"_s, 9);
    font.setStyleHint(QFont::SansSerif);
    // Hinting hardly shows in this font, and working it out is a good part of a start.
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
    // Qt's own menus, buttons and dialogs speak the lessons' language, whatever the desktop's.
    auto* japanese = new QTranslator(qApp);
    if (japanese->load(u"qtbase_ja"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(japanese);
}

QString appTitle() { return QCoreApplication::applicationName(); }

void End()
{
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

} // namespace rt
