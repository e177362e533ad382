/*
 * Holds the ListBox lesson's explanations for AddItem, Clear and RemoveItem, each built afresh on
 * every call. The placeholder {targets} is left in the lines as it stands.
 */
#include "lessons/lists/listbox_texts.h"

namespace lessons {

// The bracketed names repeat the captions of the panel rows in ListBoxLesson, such as "AddItemする名前
// =", so a renamed caption needs the same change here.
fw::Lines listBoxAddItemText()
{
    return {
        u"1.AddItem の説明と主要ポイント"_s,
        u"  　- コントロールに新しい項目を追加したり、新しい行を追加します。"_s,
        u"2.[操作手順]"_s,
        u"  　- [AddItemする名前]を入力します。"_s,
        u"  　- [AddItemする位置]を入力します。"_s,
        u"   - 各コントロールか各ラベル{targets}をクリックします。"_s,
        u"3.[確認方法]"_s,
        u"    - [AddItemする位置]に[AddItemする名前]が追加され表示されます。"_s,
        u"    - 新しい[ListCountの数]が表示されます。"_s,
    };
}

// Clear opens no panel, so its steps speak of events and check boxes instead of values to enter.
fw::Lines listBoxClearText()
{
    return {
        u"1.[Clear の説明と主要ポイント]"_s,
        u"  　- コントロールの内容をクリアします。"_s,
        u"2.[操作手順]"_s,
        u"    - メソッドは[使用するイベント]の各イベントによりスタートします。"_s,
        u"    - ListBox10 は[List10のCheckBox]をONにするとフォームも有効になります。"_s,
        u"    - ListBox20(0) は[List20(0)のCheckBox]をONにするとFrame50も有効になります。"_s,
        u"    - ListBox20(1) は[List20(1)のCheckBox]をONにするとピクチャーボックスも有効になります。"_s,
        u"3.[確認方法]"_s,
        u"    - ListBoxのリスト全てをクリアします。"_s,
    };
}

// [RemoveItemする位置] and [ListCountの数] are likewise the captions of that method's two panel rows.
fw::Lines listBoxRemoveItemText()
{
    return {
        u"1.[RemoveItem の説明と主要ポイント]"_s,
        u"  　- コントロールから行を削除します。"_s,
        u"2.[操作手順]"_s,
        u"  　- [RemoveItemする位置]を入力します。"_s,
        u"   - 各コントロールか各ラベル{targets}をクリックします。"_s,
        u"3.[確認方法]"_s,
        u"    - [RemoveItemする位置]に対応する位置の項目が削除されます。"_s,
        u"    - 新しい[ListCountの数]が表示されます。"_s,
    };
}

} // namespace lessons
