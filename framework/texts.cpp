#include "texts.h"

#include <QtGlobal>

#include <utility>

namespace fw {

QString homeAddress()
{
    return QStringView(kHomeAddress).toString();
}

QString footerText()
{
    return reference::footerLead() + homeAddress();
}

QString joinText(const Lines& lines)
{
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += u"\r\n";
    }
    text += u"   ";
    return text;
}

QString fillPlaceholders(QStringView text, const TextNames& names)
{
    // One pass from left to right, so that a name that happens to contain braces is put in
    // as it is and never read as a placeholder itself.
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype open = text.indexOf(u'{', from);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'}', open + 1);
        if (close < 0) {
            result += text.mid(from);
            break;
        }
        result += text.mid(from, open - from);
        const QStringView key = text.mid(open + 1, close - open - 1);
        if (key == u"control")
            result += names.control;
        else if (key == u"targets")
            result += names.targets.join(u'、');
        else if (key == u"targetsComma")
            result += names.targets.join(u',');
        else if (key == u"homeAddress")
            result += homeAddress();
        else
            result += text.mid(open, close - open + 1);
        from = close + 1;
    }
    return result;
}

TextBook::TextBook(TextNames names)
    : names_(std::move(names))
{
    Q_ASSERT(names_.targets.size() == 3);
    about_ = filled(reference::aboutLines());
    for (const QString& method : reference::methods())
        methods_.insert(method, filled(reference::methodLines(method)));
}

QString TextBook::aboutText() const
{
    return joinText(about_);
}

Lines TextBook::methodLines(const QString& method) const
{
    return methods_.value(method);
}

QString TextBook::methodText(const QString& method) const
{
    const Lines lines = methodLines(method);
    return lines.isEmpty() ? QString() : joinText(lines);
}

void TextBook::replaceLine(const QString& method, int line, const QString& text)
{
    replaceIn(methods_[method], line, text);
}

void TextBook::insertLine(const QString& method, int line, const QString& text)
{
    insertIn(methods_[method], line, text);
}

void TextBook::removeLine(const QString& method, int line)
{
    removeIn(methods_[method], line);
}

void TextBook::setMethodLines(const QString& method, const Lines& lines)
{
    methods_.insert(method, filled(lines));
}

void TextBook::replaceAboutLine(int line, const QString& text)
{
    replaceIn(about_, line, text);
}

void TextBook::insertAboutLine(int line, const QString& text)
{
    insertIn(about_, line, text);
}

void TextBook::removeAboutLine(int line)
{
    removeIn(about_, line);
}

Lines TextBook::filled(const Lines& lines) const
{
    Lines result;
    result.reserve(lines.size());
    for (const QString& line : lines)
        result.append(fillPlaceholders(line, names_));
    return result;
}

void TextBook::replaceIn(Lines& lines, int line, const QString& text) const
{
    Q_ASSERT(line >= 1 && line <= lines.size());
    if (line < 1 || line > lines.size())
        return;
    lines[line - 1] = fillPlaceholders(text, names_);
}

void TextBook::insertIn(Lines& lines, int line, const QString& text) const
{
    // One past the last line appends.
    Q_ASSERT(line >= 1 && line <= lines.size() + 1);
    if (line < 1 || line > lines.size() + 1)
        return;
    lines.insert(line - 1, fillPlaceholders(text, names_));
}

void TextBook::removeIn(Lines& lines, int line)
{
    Q_ASSERT(line >= 1 && line <= lines.size());
    if (line < 1 || line > lines.size())
        return;
    lines.removeAt(line - 1);
}

} // namespace fw
