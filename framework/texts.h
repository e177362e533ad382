#pragma once
// The texts of the lesson window: the footer, the about text and the method explanations.
//
// A text is a list of numbered lines (line 1 is index 0). Written into the explanation panel,
// every line is followed by CR LF and the whole ends with a closing line of three blanks that
// has no line end. The framework holds one reference version of each text, written with
// placeholders for the lesson's names; a lesson fills in its names through a TextBook and then
// changes, adds or removes single lines by method and line number.
//
// Placeholders, in the reference lines and in any text a lesson passes in:
//   {control}       the lesson's control name                      CommandButton
//   {targets}       the three target names joined with "、"         Command10、Command20(0)、Command20(1)
//   {targetsComma}  the three target names joined with ","         Command10,Command20(0),Command20(1)
//   {homeAddress}   the maker's home address (kHomeAddress)
// Any other text in braces is kept as it is.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace fw {

inline constexpr char16_t kHomeAddress[] = u"http://www.zelva-soft.example/";
QString homeAddress();

// The footer line under the lesson window: the maker's name, then its home address.
QString footerText();

using Lines = QStringList;

// Every line followed by CR LF, then the closing line of three blanks.
QString joinText(const Lines& lines);

struct TextNames {
    QString control;
    QStringList targets; // exactly three
};

// Puts the names into the placeholders of `text` (see the top of this file).
QString fillPlaceholders(QStringView text, const TextNames& names);

class TextBook {
public:
    explicit TextBook(TextNames names);

    const TextNames& names() const { return names_; }

    // About text: 22 lines, the control name in lines 1 and 19, the home address in line 21.
    Lines aboutLines() const { return about_; }
    QString aboutText() const;

    // A method's explanation by its option caption ("Drag", "Move", ...); empty when the
    // method has no text.
    Lines methodLines(const QString& method) const;
    // joinText(methodLines(method)), or an empty string when the method has no lines.
    QString methodText(const QString& method) const;

    // A lesson's changes. Line numbers are 1-based and count the lines as they stand after
    // the changes made before; a number outside the text is a programming error. Placeholders
    // in `text` are filled in.
    void replaceLine(const QString& method, int line, const QString& text);
    void insertLine(const QString& method, int line, const QString& text); // new line gets `line`
    void removeLine(const QString& method, int line);
    // The whole text of a method, for a lesson's own method or its own version of a common one.
    void setMethodLines(const QString& method, const Lines& lines);

    void replaceAboutLine(int line, const QString& text);
    void insertAboutLine(int line, const QString& text);
    void removeAboutLine(int line);

private:
    Lines filled(const Lines& lines) const;
    void replaceIn(Lines& lines, int line, const QString& text) const;
    void insertIn(Lines& lines, int line, const QString& text) const;
    static void removeIn(Lines& lines, int line);

    TextNames names_;
    Lines about_;
    QHash<QString, Lines> methods_;
};

// The framework's reference lines, with placeholders (texts_reference.cpp).
namespace reference {
QString footerLead();                       // the footer up to the home address
Lines aboutLines();
QStringList methods();                      // the common methods, in the lessons' order
Lines methodLines(QStringView method);      // empty for a method that is not one of them
} // namespace reference

} // namespace fw
