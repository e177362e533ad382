#pragma once
// The OLE container lesson's explanations and notices.
#include "framework/texts.h"

namespace lessons::ole_texts {

fw::Lines closeText();
fw::Lines copyText();
fw::Lines createEmbedText();
fw::Lines createLinkText();
fw::Lines deleteText();
fw::Lines doVerbText();
fw::Lines fetchVerbsText();
fw::Lines insertObjDlgText();
fw::Lines pasteText();
fw::Lines pasteSpecialDlgText();
fw::Lines readFromFileText();
fw::Lines saveToFileText();
fw::Lines saveToOle1FileText();
fw::Lines updateText();

// The common methods whose explanations differ here.
fw::Lines moveText();
fw::Lines refreshText();
fw::Lines zOrderText();

// What a method's notice says under its first line.
QStringList notOpenAdvice();
QStringList notRunningAdvice();
QStringList nothingToPasteAdvice();

QStringList saveToOle1FileNotice();

} // namespace lessons::ole_texts
