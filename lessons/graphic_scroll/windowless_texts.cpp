#include "lessons/graphic_scroll/windowless_texts.h"

#include "framework/common_texts.h"

namespace lessons {

// These controls raise no events, so there is no lesson on their events to point to.
fw::Lines windowlessAboutText()
{
    return fw::replaced(fw::aboutText(), {{19, u"   - 「{control}のプロパティのトワリス」"_s}});
}

fw::Lines lineRefreshText()
{
    return fw::replaced(fw::refreshText(),
                        {{4, u"    - メソッドは[使用するイベント]の各イベントによりスタートします。"_s},
                         {5, u"  (1) [Refresh使用] の場合。"_s},
                         {6, u"  (2) [Refresh未使用] の場合。"_s},
                         {8, u"    - カウント数の欄に時間の経過を表示します。"_s}});
}

} // namespace lessons
