#pragma once
// An OLE container: it holds one object, embedded or linked, and shows its picture, clipped, on
// its BackColor. It starts with a white embedded picture.
//
// A left click raises Click, a double click runs the default verb, and a right click opens the
// menu of verbs. A method that fails leaves the object as it was; one that replaces the object
// ends the old one's server. Whatever needs an object and finds none is run-time error 31004.
#include "runtime/controls/control.h"
#include "runtime/services/object_codec.h"
#include "runtime/services/object_server.h"

namespace rt {

enum OLETypes { vbOLELinked = 0, vbOLEEmbedded = 1, vbOLEEither = 2, vbOLENone = 3 };
enum OLEVerbs { vbOLEPrimary = 0, vbOLEShow = -1, vbOLEOpen = -2 };

class OLE : public Control {
public:
    OLE(Container& parent, const QString& name, int index = -1);
    ~OLE() override;

    int OLEType() const;
    bool AppIsRunning() const { return server_.isRunning(); }
    bool PasteOK() const;
    // The number of the file last saved to or read from; 0 before that.
    int FileNumber() const { return fileNumber_; }
    // The default verb, then the verbs from 1 upwards. None without an object.
    int ObjectVerbsCount() const;
    QString ObjectVerbs(int position) const;

    // Stored as set: no method reads them. A new object sets Class, and a new link SourceDoc.
    const QString& Class() const { return class_; }
    void setClass(const QString& name) { class_ = name; }
    const QString& SourceDoc() const { return sourceDoc_; }
    void setSourceDoc(const QString& path) { sourceDoc_ = path; }
    const QString& SourceItem() const { return sourceItem_; }
    void setSourceItem(const QString& item) { sourceItem_ = item; }
    int OLETypeAllowed() const { return typeAllowed_; }
    void setOLETypeAllowed(int type) { typeAllowed_ = type; }

    // A copy of the source picture; with no source, a blank object of the class.
    void CreateEmbed(const QString& sourceDoc, const QString& className);
    // A picture has no parts to link to: the item is only kept in SourceItem.
    void CreateLink(const QString& sourceDoc, const QString& sourceItem);
    void InsertObjDlg();
    void Delete();

    // Each of the object's verbs and of OLEVerbs opens the server; any other number is error 5.
    // What is drawn there shows at once, and for a link is saved to its source; other containers
    // that have the same source open get it too.
    void DoVerb(int verb);
    // Takes the picture afresh from the running server, or else from a link's source.
    void Update();
    void Close();

    void Copy();
    // A copied link stays a link.
    void Paste();
    void PasteSpecialDlg();

    // The file must be open under that number.
    void SaveToFile(int fileNumber) { save(fileNumber, ObjectVersion::Current); }
    void SaveToOle1File(int fileNumber) { save(fileNumber, ObjectVersion::Ole1); }
    void ReadFromFile(int fileNumber);

private:
    class View;

    const OleObject& object() const;
    void replaceObject(const OleObject& replacement);
    void showPicture(const QImage& picture);
    void draw(const Stroke& stroke);
    void takeStroke(const Stroke& stroke);
    void save(int fileNumber, ObjectVersion version);

    std::optional<OleObject> object_ = OleObject::blank();
    ObjectServer server_;
    QString class_ = kPaintClass;
    QString sourceDoc_, sourceItem_;
    int typeAllowed_ = vbOLEEither;
    int fileNumber_ = 0;
};

} // namespace rt
