#pragma once
// The widget of a text box: Qt's single-line or multi-line editor behind one face.
#include <QString>
#include <QWidget>
#include <functional>

namespace rt {

class TextEditor {
public:
    // Both are widgets, which belong to their parent.
    static TextEditor* singleLine(QWidget* parent);
    static TextEditor* multiLine(QWidget* parent, bool horizontalBar, bool verticalBar);

    virtual QWidget& widget() = 0;
    virtual QWidget& textArea() = 0; // without border and scroll bars
    virtual void showText(const QString& text) = 0;

    virtual QString selection() const = 0;
    virtual bool isSelectedAt(QPoint pixel) = 0;
    virtual void removeSelection() = 0;

    // What the learner does. `edited` comes for every change of the text that showText did not
    // make, typed or not; the text has CR LF for its line ends.
    std::function<void(const QString& text)> edited;
    std::function<void()> clicked;

protected:
    ~TextEditor() = default;
};

} // namespace rt
