#include "runtime/controls/textbox.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace rt {

TextBox::TextBox(Container& parent, const QString& name, int index, bool multiLine, int scrollBars)
    : Control(parent, name, index), multiLine_(multiLine), scrollBars_(scrollBars)
{
    setBackColor(0x80000005);
    setForeColor(0x80000008);
    if (multiLine) {
        auto* w = new QPlainTextEdit(parent.clientWidget());
        w->setAcceptDrops(false);
        w->viewport()->setAcceptDrops(false);
        const bool horizontal = scrollBars == vbHorizontal || scrollBars == vbBoth;
        const bool vertical = scrollBars == vbVertical || scrollBars == vbBoth;
        w->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        w->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        w->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        QObject::connect(w, &QPlainTextEdit::textChanged, [this, w] {
            if (!settingText_)
                learnerEdited(w->toPlainText());
        });
        setWidget(w);
    } else {
        auto* w = new QLineEdit(parent.clientWidget());
        w->setAcceptDrops(false);
        QObject::connect(w, &QLineEdit::textEdited, [this](const QString& t) { learnerEdited(t); });
        setWidget(w);
    }
}

QWidget* TextBox::colorWidget() const
{
    if (auto* w = qobject_cast<QPlainTextEdit*>(widget()))
        return w->viewport();
    return widget();
}

void TextBox::setText(const QString& text)
{
    text_ = text;
    settingText_ = true;
    if (auto* w = qobject_cast<QPlainTextEdit*>(widget())) {
        QString shown = text;
        shown.replace(u"\r\n"_s, u"\n"_s);
        shown.replace(u'\r', u'\n');
        w->setPlainText(shown);
    } else if (auto* line = qobject_cast<QLineEdit*>(widget())) {
        line->setText(text);
        line->setCursorPosition(0);
    }
    settingText_ = false;
}

void TextBox::learnerEdited(const QString& displayText)
{
    if (multiLine_) {
        QString t = displayText;
        t.replace(u'\n', u"\r\n"_s);
        text_ = t;
    } else {
        text_ = displayText;
    }
}

void TextBox::Refresh()
{
    if (auto* w = qobject_cast<QPlainTextEdit*>(widget()))
        w->viewport()->repaint();
    Control::Refresh();
}

} // namespace rt
