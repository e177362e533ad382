#pragma once
// How the texts of the explanation panel are written down and put together.
//
// A text is a list of lines, with placeholders for the lesson's names:
//   {control}       the lesson's control name                 CommandButton
//   {targets}       the three target names joined with "、"    Command10、Command20(0)、Command20(1)
//   {targetsComma}  the three target names joined with ","    Command10,Command20(0),Command20(1)
//   {homeAddress}   the maker's home address
// Any other text in braces is kept as it is.
#include <QStringList>
#include <map>

#include "runtime/language/literals.h"

namespace fw {

using Lines = QStringList;

struct TextNames {
    QString control;
    QStringList targets;
};

// `lines` with some of them replaced; the first line is number 1.
Lines replaced(Lines lines, const std::map<int, QString>& changes);

QString fillPlaceholders(QStringView text, const TextNames& names);

// The text as the panel shows it: the names filled in, every line followed by CR LF, then the
// closing line, which has no line end.
QString panelText(const Lines& lines, const TextNames& names, const QString& closing = u"   "_s);

} // namespace fw
