/*
 * Builds the explanation texts for the ComboBox lesson, each as a list of lines. The AddItem,
 * Clear and RemoveItem texts are written out whole, while About and Refresh take the common text
 * and swap single lines by position. The Refresh text then passes through retitled(), which gives
 * it the same headings as the written ones.
 */
#include "lessons/lists/combobox_texts.h"

#include "framework/common_texts.h"

namespace lessons {

fw::Lines retitled(fw::Lines explanation)
{
    // Matches just the tail of the heading, so the method name stays: "1.[Clear の説明と主要ポイント]" would
    // become "1.[Clear の説明]". Lines without the phrase pass through unchanged.
    explanation.replaceInStrings(u"の説明と主要ポイント]"_s, u"の説明]"_s);
    explanation.replaceInStrings(u"3.[確認方法]"_s, u"3.[確認方法とその他の主要ポイント]"_s);
    return explanation;
}

fw::Lines comboBoxAboutText()
{
    // 8 and 12 are positions in the common text, so adding or removing a line above them there
    // means changing them here.
    return fw::replaced(fw::aboutText(), {{8, u"[1.各メソッドの説明]について"_s},
                                          {12, u"[3.確認方法とその他の主要ポイント]について"_s}});
}

fw::Lines comboBoxAddItemText()
{
    return {
        u"1.[AddItem の説明]"_s,
        u"  　- コントロールに新しい項目を追加したり、新しい行を追加します。"_s,
        u"2.[操作手順]"_s,
        u"  　- [AddItemする名前]を入力します。"_s,
        u"  　- [AddItemする位置]に挿入するItem番号を現在のItem数以下の数を入力します。"_s,
        u"  　- [ListCountの数]は現在のItem数を表示しています。"_s,
        u"  　- 各コントロールか各ラベル{targets}をクリックします。"_s,
        u"3.[確認方法とその他の主要ポイント]"_s,
        u"    - [AddItemする位置]に[AddItemする名前]が追加され表示されます。"_s,
        u"    - また、新しい[ListCountの数]が表示されます。"_s,
    };
}

fw::Lines comboBoxClearText()
{
    return {
        u"1.[Clear の説明]"_s,
        u"  　- コントロールの内容をクリアします。"_s,
        u"2.[操作手順]"_s,
        u"  　- 各コントロールか各ラベル{targets}をクリックします。"_s,
        u"3.[確認方法とその他の主要ポイント]"_s,
        u"    - 各ラベル{targets}のComboBoxのリスト全てをクリアします。"_s,
    };
}

fw::Lines comboBoxRefreshText()
{
    // The line is replaced by position first and the headings by wording afterwards, so neither
    // step disturbs the other.
    return retitled(fw::replaced(fw::refreshText(), {{2, u" 　- コントロールを強制的に更新します。"_s}}));
}

fw::Lines comboBoxRemoveItemText()
{
    return {
        u"1.[RemoveItem の説明]"_s,
        u"  　- コントロールから行を削除します。"_s,
        u"2.[操作手順]"_s,
        u"  　- [ListCountの数]は現在のItem数を表示しています。"_s,
        u"  　- [index]に挿入するItem番号を現在のItem数以下の数を入力します。"_s,
        u"  　- 各コントロールか各ラベル{targets}をクリックします。"_s,
        u"3.[確認方法とその他の主要ポイント]"_s,
        u"    - [index]に対応する位置の項目が削除されます。"_s,
        u"    - 新しい[ListCountの数]が表示されます。"_s,
    };
}

} // namespace lessons
