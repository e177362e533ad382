#include "framework/texts.h"

namespace fw {

Lines replaced(Lines lines, const std::map<int, QString>& changes)
{
    for (const auto& [number, text] : changes) {
        Q_ASSERT(number >= 1 && number <= lines.size());
        lines[number - 1] = text;
    }
    return lines;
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
            result += u"http://zelva.example/";
        else
            result += text.mid(open, close - open + 1);
        from = close + 1;
    }
    return result;
}

QString panelText(const Lines& lines, const TextNames& names, const QString& closing)
{
    QString text;
    for (const QString& line : lines)
        text += fillPlaceholders(line, names) + u"\r\n"_s;
    return text + closing;
}

} // namespace fw
