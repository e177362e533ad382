/*
 * Cuts "each control or each label" down to "each label" wherever it occurs.
 */
#include "lessons/lists/drivelistbox_texts.h"

namespace lessons {

fw::Lines namingLabelsOnly(fw::Lines lines)
{
    return lines.replaceInStrings(u"各コントロールか各ラベル"_s, u"各ラベル"_s);
}

} // namespace lessons
