/*
 * Keeps one picture object per container and lets the learner edit it in an ObjectServer. The View
 * turns mouse events into Click, the default verb or the verb menu, and paints the object's
 * picture. DoVerb starts the server, whose strokes come back through takeStroke; that draws them
 * and, for a link, passes them to other containers running the same source and saves the file.
 * Whatever brings in another object goes through replaceObject, which ends the old server first.
 */
#include "runtime/controls/ole.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>
#include <set>

#include "runtime/events/dispatch.h"
#include "runtime/graphics/picture.h"
#include "runtime/language/errors.h"
#include "runtime/language/files.h"
#include "runtime/language/paths.h"
#include "runtime/services/object_clipboard.h"
#include "runtime/services/object_dialogs.h"

namespace rt {
namespace {

// Indexed by verb number: entry 0 is the default verb, which has the same text as verb 1.
const QStringList kVerbs{u"編集"_s, u"編集"_s, u"開く"_s};

// The border and a rim of BackColor, which a picture larger than the control would otherwise hide.
constexpr QMargins kAroundPicture{8, 8, 8, 8};

// Holds the containers from constructor to destructor, so that takeStroke can find those that
// share a source.
std::set<OLE*> containers;

} // namespace

class OLE::View : public QWidget {
public:
    View(QWidget* parent, OLE& owner) : QWidget(parent), owner_(owner) { setFocusPolicy(Qt::StrongFocus); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        qDrawWinPanel(&p, rect(), QPalette(Qt::lightGray), true, &palette().window());
        if (hasFocus()) {
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            // drawRect with a one-pixel pen covers one more column and row than the rectangle has,
            // hence -5 against 4: at a width of 100 the line runs from 4 to 95, four pixels in on
            // both sides.
            p.drawRect(rect().adjusted(4, 4, -5, -5));
        }
        const QRect inside = rect() - kAroundPicture;
        // With 8 pixels off each side, a control less than 17 pixels wide or high has no room for
        // a picture.
        if (owner_.object_ && inside.isValid()) {
            p.setClipRect(inside);
            p.drawImage(inside.topLeft(), owner_.object_->picture);
        }
    }

    void mousePressEvent(QMouseEvent* event) override { pressed_ = event->button(); }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A click needs press and release of the same button, ending inside the control. The
        // exchange forgets the press either way, so it counts once.
        if (std::exchange(pressed_, Qt::NoButton) != event->button() || !rect().contains(event->pos()))
            return;
        if (event->button() == Qt::LeftButton)
            owner_.raiseClick();
        else if (event->button() == Qt::RightButton && owner_.object_)
            openVerbMenu(event->globalPosition().toPoint());
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // Running the verb leaves pressed_ empty, so the release that follows raises no second
        // Click. Without an object, or with another button, the event counts as a plain press.
        if (event->button() == Qt::LeftButton && owner_.object_)
            runVerb(vbOLEPrimary);
        else
            mousePressEvent(event);
    }

private:
    void runVerb(int verb)
    {
        dispatch([&] { owner_.DoVerb(verb); });
    }

    void openVerbMenu(QPoint at)
    {
        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // Starts at 1 because verb 0 would list the default a second time.
        for (int verb = 1; verb < owner_.ObjectVerbsCount(); ++verb)
            connect(menu->addAction(owner_.ObjectVerbs(verb)), &QAction::triggered, this,
                    [this, verb] { runVerb(verb); });
        menu->popup(at);
    }

    OLE& owner_;
    Qt::MouseButton pressed_ = Qt::NoButton;
};

OLE::OLE(Container& parent, const QString& name, int index)
    : Control(parent, name, index), server_([this](const Stroke& stroke) { takeStroke(stroke); })
{
    setWidget(new View(parent.clientWidget(), *this));
    containers.insert(this);
}

OLE::~OLE() { containers.erase(this); }

// --- The object --------------------------------------------------------------------------

const OleObject& OLE::object() const
{
    if (!object_)
        raise(ErrorNumber::NoObject);
    return *object_;
}

int OLE::OLEType() const
{
    if (!object_)
        return vbOLENone;
    return object_->isLink() ? vbOLELinked : vbOLEEmbedded;
}

void OLE::replaceObject(const OleObject& replacement)
{
    // Comes first because it ends the server of the old object. It also empties object_, so
    // `replacement` must not refer to this container's own object.
    Delete();
    object_ = replacement;
    class_ = kPaintClass;
    if (replacement.isLink())
        sourceDoc_ = replacement.source;
}

void OLE::showPicture(const QImage& picture)
{
    object_->picture = picture;
    widget()->update();
}

void OLE::CreateEmbed(const QString& sourceDoc, const QString& className)
{
    if (!sourceDoc.trimmed().isEmpty())
        replaceObject(OleObject::linkTo(sourceDoc).embedded());
    else if (className.compare(kPaintClass, Qt::CaseInsensitive) == 0)
        replaceObject(OleObject::blank());
    else
        raise(ErrorNumber::UnknownClass, className);
}

void OLE::CreateLink(const QString& sourceDoc, const QString& sourceItem)
{
    replaceObject(OleObject::linkTo(sourceDoc));
    sourceItem_ = sourceItem;
}

void OLE::InsertObjDlg()
{
    const std::optional<Insertion> choice = askWhatToInsert(widget());
    if (!choice)
        return;
    if (choice->kind == Insertion::New) {
        replaceObject(OleObject::blank());
        DoVerb(vbOLEPrimary);
        return;
    }
    const OleObject link = OleObject::linkTo(choice->file);
    replaceObject(choice->kind == Insertion::LinkFile ? link : link.embedded());
}

void OLE::Delete()
{
    Close();
    object_.reset();
    widget()->update();
}

// --- Its server --------------------------------------------------------------------------

int OLE::ObjectVerbsCount() const { return object_ ? int(kVerbs.size()) : 0; }

QString OLE::ObjectVerbs(int position) const
{
    if (position < 0 || position >= ObjectVerbsCount())
        raise(ErrorNumber::SubscriptOutOfRange);
    return kVerbs[position];
}

void OLE::DoVerb(int verb)
{
    if (!object_)
        raise(ErrorNumber::NoObject);
    // With three verbs the range is -2 to 2; vbOLEShow, -1, falls inside it.
    if (verb < vbOLEOpen || verb >= ObjectVerbsCount())
        raise(ErrorNumber::InvalidCall, u"このオブジェクトでは動詞 %1 を実行できません。"_s.arg(verb));
    if (AppIsRunning()) {
        server_.bringToFront();
        return;
    }
    // Strokes will replace a link's source: it must be a picture, and they must go onto that one.
    Update();
    server_.start(object_->isLink() ? object_->source : fullName(), object_->picture);
}

void OLE::draw(const Stroke& stroke)
{
    stroke.drawOn(object_->picture);
    widget()->update();
}

void OLE::takeStroke(const Stroke& stroke)
{
    draw(stroke);
    if (!object_->isLink())
        return;
    // Another server of the same file would save its next stroke on a picture without this one.
    for (OLE* other : containers)
        if (other != this && other->AppIsRunning() && localPath(other->object_->source) == localPath(object_->source)) {
            // Calls draw, not takeStroke: the others must not pass the stroke on again or save the
            // file once more.
            other->draw(stroke);
            other->server_.draw(stroke);
        }
    SavePicture(Picture(object_->picture), object_->source);
}

void OLE::Update()
{
    // A running server is asked before the file. An embedded object without a server stays as it
    // is, and having no object raises an error.
    if (AppIsRunning())
        showPicture(server_.picture());
    else if (object().isLink())
        showPicture(OleObject::linkTo(object_->source).picture);
}

void OLE::Close() { server_.end(); }

// --- Clipboard and file ------------------------------------------------------------------

bool OLE::PasteOK() const { return clipboardHasObject(); }

void OLE::Copy() { copyToClipboard(object()); }

void OLE::Paste() { replaceObject(objectOnClipboard()); }

void OLE::PasteSpecialDlg()
{
    if (const std::optional<OleObject> chosen = askHowToPaste(widget(), objectOnClipboard()))
        replaceObject(*chosen);
}

void OLE::save(int fileNumber, ObjectVersion version)
{
    BinaryFile::numbered(fileNumber).replace(encodeObject(object(), version));
    fileNumber_ = fileNumber;
}

void OLE::ReadFromFile(int fileNumber)
{
    // Decoding is done before replaceObject runs, so data that fails to decode leaves the old
    // object in place.
    replaceObject(decodeObject(BinaryFile::numbered(fileNumber).read(kObjectSizeLimit)));
    fileNumber_ = fileNumber;
}

} // namespace rt
