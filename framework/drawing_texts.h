#pragma once
// Explanation lines that the lessons that draw share. Those that take `object` write it before
// the method's name in the syntax line ("Picture10." or nothing).
#include "framework/texts.h"

namespace fw {

// A whole explanation: the heading "1.[METHOD の説明と主要ポイント]" and the three parts.
Lines drawingExplanation(const QString& method, const Lines& description, const Lines& steps, const Lines& checks);

Lines pointDescription(const QString& object);
Lines scaleDescription(const QString& object);
Lines scaleXDescription(const QString& object);
Lines scaleYDescription(const QString& object);
QString paintPictureDescription();
QString pSetDescription();
QString textHeightDescription();
QString textWidthDescription();

// Cls's first step: the methods to draw with beforehand.
QString drawFirstStep();
// Point's first two steps.
Lines enterPointSteps();

} // namespace fw
