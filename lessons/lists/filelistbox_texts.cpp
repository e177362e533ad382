/*
 * Takes the common indented Refresh text and replaces the line at position 15.
 */
#include "lessons/lists/filelistbox_texts.h"

#include "framework/common_texts.h"

namespace lessons {

fw::Lines fileListBoxRefreshText()
{
    return fw::replaced(fw::refreshTextIndented(), {{15, u"   　(1)の場合の変化を比較確認します。"_s}});
}

} // namespace lessons
