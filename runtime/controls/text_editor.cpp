#include "runtime/controls/text_editor.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextDocumentFragment>
#include <utility>

#include "runtime/language/literals.h"

namespace rt {
namespace {

template <typename QtEditor>
class Editor : public QtEditor, public TextEditor {
public:
    using QtEditor::QtEditor;
    QWidget& widget() override { return *this; }

protected:
    // Every change of the text but showText's is the learner's, however it came: keys, a paste,
    // a drop, an input method, a screen reader or an on-screen keyboard.
    bool showing_ = false;

    void mousePressEvent(QMouseEvent* event) override
    {
        QtEditor::mousePressEvent(event);
        pressed_ = event->button() == Qt::LeftButton;
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QtEditor::mouseDoubleClickEvent(event);
        pressed_ = event->button() == Qt::LeftButton;
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QtEditor::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && std::exchange(pressed_, false) &&
            textArea().rect().contains(event->position().toPoint()))
            clicked();
    }

private:
    bool pressed_ = false;
};

class SingleLineEditor : public Editor<QLineEdit> {
public:
    explicit SingleLineEditor(QWidget* parent) : Editor(parent)
    {
        connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (!showing_)
                edited(text);
        });
    }

    QWidget& textArea() override { return *this; }
    void showText(const QString& text) override
    {
        const QScopedValueRollback showing(showing_, true);
        setText(text);
        setCursorPosition(0);
    }
    QString selection() const override { return selectedText(); }
    bool isSelectedAt(QPoint pixel) override
    {
        const int position = cursorPositionAt(pixel);
        return hasSelectedText() && position >= selectionStart() && position <= selectionEnd();
    }
    void removeSelection() override { insert(QString()); }
};

class MultiLineEditor : public Editor<QPlainTextEdit> {
public:
    MultiLineEditor(QWidget* parent, bool horizontalBar, bool verticalBar) : Editor(parent)
    {
        setTabChangesFocus(true);
        document()->setDocumentMargin(2); // a line of text fits, and sits as in a single-line box
        setLineWrapMode(horizontalBar ? NoWrap : WidgetWidth);
        setHorizontalScrollBarPolicy(horizontalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(verticalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        connect(this, &QPlainTextEdit::textChanged, this, [this] {
            stayOnText();
            if (!showing_)
                edited(toPlainText().replace(u'\n', u"\r\n"_s));
        });
    }

    QWidget& textArea() override { return *viewport(); }
    void showText(const QString& text) override
    {
        const QScopedValueRollback showing(showing_, true);
        scrollToTop(); // Qt would stay at a line that the new text may not have
        setPlainText(QString(text).replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n'));
    }
    QString selection() const override { return textCursor().selection().toPlainText(); }
    bool isSelectedAt(QPoint pixel) override
    {
        const QTextCursor selected = textCursor();
        const int position = cursorForPosition(pixel).position();
        return selected.hasSelection() && position >= selected.selectionStart() && position <= selected.selectionEnd();
    }
    void removeSelection() override { textCursor().removeSelectedText(); }

protected:
    // Qt would drag the selection on its own, whatever the box's OLEDragMode.
    void mousePressEvent(QMouseEvent* event) override
    {
        const QPoint pixel = event->position().toPoint();
        if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier) && isSelectedAt(pixel))
            setTextCursor(cursorForPosition(pixel));
        Editor::mousePressEvent(event);
    }

    // In a box one line high, Enter has scrolled the value out of sight.
    void focusOutEvent(QFocusEvent* event) override
    {
        Editor::focusOutEvent(event);
        if (viewport()->height() < 2 * fontMetrics().lineSpacing())
            scrollToTop();
    }

private:
    void scrollToTop() { verticalScrollBar()->setValue(0); }
    // In a box one line high Qt stays at a line that the text no longer has, and shows nothing.
    void stayOnText()
    {
        if (const int lastLine = document()->lineCount() - 1; verticalScrollBar()->value() > lastLine)
            verticalScrollBar()->setValue(lastLine);
    }
};

} // namespace

TextEditor* TextEditor::singleLine(QWidget* parent) { return new SingleLineEditor(parent); }

TextEditor* TextEditor::multiLine(QWidget* parent, bool horizontalBar, bool verticalBar)
{
    return new MultiLineEditor(parent, horizontalBar, verticalBar);
}

} // namespace rt
