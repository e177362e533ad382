/*
 * Builds the explanation texts of the four DDE link methods as lists of lines. The three functions
 * that take `labels` pass it to clickStep, which puts it into the shared click step at once.
 * Placeholders such as {targetsComma} are left standing in the lines, because fillPlaceholders
 * fills them when panelText joins the list.
 */
#include "framework/link_texts.h"

namespace fw {
namespace {

// `arg` replaces %1 alone and leaves the braces as they are. With labels "Label10,Label50" the
// line starts つぎに、Label10,Label50あるいは{targetsComma}の, and the names are still to be filled in.
QString clickStep(const QString& labels)
{
    return u"    - つぎに、%1あるいは{targetsComma}の各{control}コントロール オンすると動作を実行します。"_s.arg(
        labels);
}

} // namespace

Lines linkExecuteText(const QString& labels)
{
    return {
        u"1.[LinkExecuteの説明と主要ポイント]"_s,
        u"  　- DDE 通信のソース アプリケーションにコマンド文字列を送ります。"_s,
        u"2.[操作手順]"_s,
        u"    - まず[Excelの起動]スイッチをONしExcelを起動します。"_s,
        u"    - Ry,Cxをセットします。"_s,
        u"    - {targetsComma}の対応したCheckBoxをチェックオンしているのを確かめます。"_s,
        clickStep(labels),
        u"3.[確認方法]"_s,
        u"    - コマンドを実行しRy,Cxにセットされた数字の場所にExcelのアイテムを設定します。"_s,
        u"    - Excelのカーソルが移動するのを確しかめます。"_s,
    };
}

Lines linkPokeText(const QString& labels)
{
    return {
        u"1.[LinkPokeの説明と主要ポイント]"_s,
        u"  　- DDE 通信のソース アプリケーションに {targetsComma} のデータを送ります。"_s,
        u"2.[操作手順]"_s,
        u"    - LinkPokeを実行する前に、LinkExecuteを実行しておきます。"_s,
        u"    - {targetsComma}の対応したCheckBoxをチェックオンしているのを確かめます。"_s,
        clickStep(labels),
        u"3.[確認方法]"_s,
        u"    - コマンドを実行しRy,Cxにセットされた数字のExcelのアイテムに対応した場所に{targetsComma}のデータを送り書き込みます。"_s,
        u"    - Excelのカーソルの位置に、それぞれ{targetsComma}のデータが書き込まれているのを確かめます。"_s,
    };
}

Lines linkRequestText(const QString& labels)
{
    return {
        u"1.[LinkRequestの説明と主要ポイント]"_s,
        u"  　- DDE 通信のソース アプリケーションから{targetsComma} コントロールの内容の更新を要求します。"_s,
        u"2.[操作手順]"_s,
        u"    - LinkRequestを実行する前に、LinkExecuteを実行しておきます。"_s,
        u"    - {targetsComma}の対応したCheckBoxをチェックオンしているのを確かめます。"_s,
        clickStep(labels),
        u"    - あるいは、Excel上でデータを変更します。"_s,
        u"3.[確認方法]"_s,
        u"    - コマンドを実行しRy,Cxにセットされた数字のExcelのアイテムに対応した場所から{targetsComma}に、データを送り書き込みます。"_s,
        u"    - Excel上でデータを変更するとそのデータが移動します。"_s,
        u"    - Excelのカーソルの位置からデータが、それぞれ{targetsComma}に書き込まれているのを確かめます。"_s,
    };
}

// Takes no `labels`, since its click step names the PictureBox control directly. Its last line
// tells the reader that the method does not work here.
Lines linkSendText()
{
    return {
        u"1.[LinkSendの説明と主要ポイント]"_s,
        u"  　- DDE 通信のソース アプリケーションからピクチャ ボックス (Picture) コントロールに内容を送ります。"_s,
        u"2.[操作手順]"_s,
        u"    - LinkPokeを実行する前に、LinkExecuteを実行しておきます。"_s,
        u"    - つぎに、PictureBoxコントロール オンすると動作を実行します。"_s,
        u"3.[確認方法]"_s,
        u"    - コマンドを実行しRy,Cxにセットされた数字のExcelのアイテムに対応した場所にPictureBoxのデータを送り書き込みます。"_s,
        u"    - Excelのカーソルの位置に、それぞれ{targetsComma}のデータが書き込まれているのを確かめます。"_s,
        u"    　しかし、ここでは機能しません。"_s,
    };
}

} // namespace fw
