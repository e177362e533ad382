/*
 * Keeps the value of a text box in text_ and lets a TextEditor show it. The learner's changes
 * reach text_ through `edited`; setText goes the other way, at once or, while a handler holds it
 * back, later through showPending.
 */
#include "runtime/controls/textbox.h"

#include "runtime/controls/text_editor.h"

namespace rt {

TextBox::TextBox(Container& parent, const QString& name, int index, bool multiLine, int scrollBars)
    : Control(parent, name, index),
      editor_(multiLine
                  ? TextEditor::multiLine(parent.clientWidget(), scrollBars & vbHorizontal, scrollBars & vbVertical)
                  : TextEditor::singleLine(parent.clientWidget())),
      multiLine_(multiLine)
{
    setBackColor(0x80000005);
    setForeColor(0x80000008);
    editor_->edited = [this](const QString& text) { text_ = text; };
    editor_->clicked = [this] { raiseClick(); };
    setWidget(&editor_->widget());
    setOLEContents({
        .format = vbCFText,
        .give =
            [this] {
                // Brings the editor up to date first, so that the selection is not taken from text
                // already replaced.
                showPending();
                // Nothing selected is nothing to drag: the drag ends at once.
                const QString selected = editor_->selection();
                return selected.isEmpty() ? QVariant() : QVariant(selected);
            },
        .remove = [this] { editor_->removeSelection(); },
        .grips = [this](QPoint pixel) { return editor_->isSelectedAt(pixel); },
    });
}

QWidget* TextBox::colorWidget() const { return &editor_->textArea(); }

void TextBox::applyGeometry()
{
    // Set before the geometry, because Qt makes no widget lower than its minimum height.
    if (widget() && !multiLine_)
        widget()->setMinimumHeight(widget()->minimumSizeHint().height());
    Control::applyGeometry();
}

void TextBox::setText(const QString& text)
{
    text_ = text;
    if (holdBackWhileHandlerRuns())
        textPending_ = true;
    else
        showText();
}

void TextBox::showText()
{
    // Cleared so that a later showPending does not show the text again, which would move the
    // cursor to the start.
    textPending_ = false;
    editor_->showText(text_);
}

void TextBox::showPending()
{
    Control::showPending();
    if (textPending_)
        showText();
}

} // namespace rt
