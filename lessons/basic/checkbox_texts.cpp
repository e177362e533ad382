/*
 * Swaps two lines of the common Refresh text, picked by number, so the keys depend on its line
 * order.
 */
#include "lessons/basic/checkbox_texts.h"

#include "framework/common_texts.h"

namespace lessons {

fw::Lines checkBoxRefreshText()
{
    return fw::replaced(
        fw::refreshText(),
        {{2, u" 　- コントロールを強制的に更新します。"_s},
         {4, u"   - 各コントロールか各ラベル{targets}をクリックするとRefreshメソッドが実行されます。"_s}});
}

} // namespace lessons
