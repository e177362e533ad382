// The framework's texts as the lessons show them, with placeholders for the lesson's names
// (see texts.h). Each line is kept exactly: leading blanks, ideographic spaces (U+3000),
// full-width letters and the half-width full stop (U+FF61) are part of the text.
#include "texts.h"

#include <span>

namespace fw::reference {
namespace {

// The blanks at both ends belong to the text. No address is added here.
constexpr QStringView kFooterLead = u" 　Ｚｅｌｖａ-ソフト　ホームアドレス　=  ";

// The section headings that every method explanation shares.
constexpr QStringView kStepsHeading = u"2.[操作手順]";
// deepenRefreshLines knows these two headings by their beginnings "2.[" and "3.[". With another
// beginning they would be indented along with the other lines.
constexpr QStringView kChecksHeading = u"3.[確認方法]";

// Stands outside kMethods, so methodLines does not find it; aboutLines hands it out. {control} and
// {homeAddress} are still unfilled in what it returns.
constexpr QStringView kAbout[] = {
    u"[{control}のメソッドのトワリス]について",
    u"   - この製品の目的は、Microsoft社のVisualBasicの理解を進めることにあります。",
    u"   - この製品は、Microsoft社のVisualBasic及びMSDNライブラリーの理解を進めることを目的にしています。",
    u"   - この製品の開発にあたり、Microsoft社のMSDNライブラリーを参照しています。",
    u"   - 新VisualBasic入門(ソフトバンク社刊)等、たくさん市販されているの書物の補助としてご利用ください。",
    u"   - この製品の開発環境は、[Visual Basic6.0 Enterprise Edition]にて行われています。",
    u"   - またOSは、Windows98にて行われています。",
    u"[1.各メソッドの説明と主要ポイント]について",
    u"   - メソッドの使用する状況について説明しています。",
    u"[2.操作手順]について",
    u"   - キーあるいはスイッチの操作順について説明しています。",
    u"[3.確認方法]について",
    u"   - 使用されたメソッドの結果を確認する方法についての説明しています。",
    u"   - その他の重要ポイントを列挙します(有る時)。",
    u"(注1)[動作の実行のスタート]について",
    u"   - [メソッドの項目]のオプションを選択しそれぞれの動作を実行し、機能を実感してください。",
    u"(注2)「リセット」キーは必ずしも全てを初期設定するものでは有りません",
    u"(注3)以下の製品を、ともに参照して下さい。",
    u"   - 「{control}のイベントのトワリス」「{control}のプロパティのトワリス」",
    u"(注4)動作中、[メソッドの項目]のフレームをクリックするとこの項が表示されます。",
    u"(注5)これらソフトの 入手先サイトは {homeAddress} です。",
    u"(注6)この製品ソフトは、今後改良のため予告なく変更されることがあります。",
};

constexpr QStringView kDrag[] = {
    u"1.[Dragの説明と主要ポイント]",
    u"    - コントロールのドラッグ操作を開始、終了、またはキャンセルします。",
    kStepsHeading,
    u"  (1) [Dragのみ] の場合:各コントロールか各ラベル{targets}をクリックします。",
    u"  (2) [DragDrop] の場合:各コントロールか各ラベル{targets}をクリックします。",
    kChecksHeading,
    u"  (1) [Dragのみ] の場合:Dragのみをします。",
    u"  (2) [DragDrop] の場合:Drag操作の後DragDropをします。",
};

constexpr QStringView kMove[] = {
    u"1.[Moveの説明と主要ポイント]",
    u"  　- コントロールのMoveメソッドを実行します。",
    kStepsHeading,
    u"  (1) [X軸方向] の場合:各コントロールか各ラベル{targets}をクリックします。",
    u"  (2) [Y軸方向] の場合:各コントロールか各ラベル{targets}をクリックします。",
    u"  (3) [XおよびY軸方向] の場合:各ラベル{targets}をクリックします。",
    u"  (4) [リセット] の場合:各コントロールか各ラベル{targets}をクリックします。",
    kChecksHeading,
    u"    - 各コントロールは,最初のクリックで、left,top,width,height,の設定値に移動します。",
    u"  (1) [X軸方向] の場合:移動後 X 増加分 づつ移動します。",
    u"  (2) [Y軸方向] の場合:移動後 Y 増加分 づつ移動します。",
    u"  (3) [XおよびY軸方向] の場合:移動後 X 増加分 および Y 増加分 づつ移動します。",
    u"  (4) [リセット] の場合:それぞれのコントロール{targets}が初期設定の状態になります。",
};

constexpr QStringView kOleDrag[] = {
    u"1.[OLEDragの説明と主要ポイント]",
    u" 　- コントロールのOLEDragメソッドを実行します。",
    kStepsHeading,
    u"   - 各コントロールか各ラベル{targets}をクリックします。",
    kChecksHeading,
    u"   - クリックするとOLEDragがスタートします。",
    u"   - さらに詳しくは、「{control}のイベントのトワリス」をお試しください。",
};

constexpr QStringView kRefresh[] = {
    u"1.[Refreshの説明と主要ポイント]",
    u"  　- コントロールを強制的に更新します。",
    kStepsHeading,
    u"   - メソッドは[使用するイベント]の各イベントによりスタートします。",
    u" (1) [Refresh使用] の場合。",
    u" (2) [Refresh未使用] の場合。",
    kChecksHeading,
    u"   - カウント数の欄に時間の経過を表示します。",
    u"   - カウンターがスタートしたときにコントロールのBackColorを変更します。",
    u" (1) Refresh使用 の場合。",
    u"   - {targetsComma}の各コントロールにカウント数1000のとき,Refreshメソッドを実行します。",
    u"   　その時点での変化を確認します。",
    u" (2) Refresh未使用 の場合。",
    u"   - {targetsComma}の各コントロールにカウント数が2000になるまでRefreshメソッドを実行しません。",
    u"   　(1)の場合の変化を比較確認します。",
};

// Both name forms occur here: {targets} in the step joins the names with "、", {targetsComma} in
// the check with ",". They are not interchangeable if the shown text is to stay the same.
constexpr QStringView kSetFocus[] = {
    u"1.[SetFocusの説明と主要ポイント]",
    u"  　- コントロールあるいはフォームにフォーカスを移します。",
    kStepsHeading,
    u"    - 各コントロールか各ラベル{targets}をクリックするとSetFocusメソッドが実行されます。",
    kChecksHeading,
    u"  (1) [フォーカス] の場合。",
    u"    - SetFocusメソッドを実行すると{targetsComma}の各コントロールにフォーカスが移動します。",
};

constexpr QStringView kShowWhatsThis[] = {
    u"1.[ShowWhatsThisの説明と主要ポイント]",
    u"  　- ヘルプ ファイルから選択されたトピックを、Windows 95 ヘルプのコンテキスト ヘルプを使用して表示します。",
    kStepsHeading,
    u"    - 各コントロールか各ラベル{targets}をクリックするとShowWhatsThisメソッドが実行されます。",
    kChecksHeading,
    u"    - コマンドを実行するとトピックが表示されます。",
    // The half-width full stop and the blank after it are the text's own.
    u"    - ただし、ここでのトピックの内容は、今回の例と何の関連もありません｡ ",
};

// ZOrder has no description line: its steps begin at line 2.
constexpr QStringView kZOrder[] = {
    u"1.[ZOrderの説明と主要ポイント]",
    kStepsHeading,
    u"    - まず、[ZOrderDrag]を選択すると各コントロール{targets}が重ねられています。",
    u"    - 各コントロールか各ラベル{targets}をクリックするとZOrderメソッドが実行されます。",
    kChecksHeading,
    u"  (1) [ZOrder 0] の場合:position が 0 に設定されています。",
    u"    - イベントを実行すると{targetsComma}の選択されたコントロール画面は前面へ移動します。",
    u"  (2) [ZOrder 1] の場合:position が 1 に設定されています。",
    u"    - イベントを実行すると{targetsComma}の選択されたコントロール画面は後方へ移動します。",
};

// Holds views only. They stay valid because the names are literals and the line arrays are
// constants that live as long as the program.
struct MethodText {
    QStringView method;
    std::span<const QStringView> lines;
};

// The one place that ties a method's name to its text: an array without an entry here is reached
// by neither methods() nor methodLines(). The spans carry their own lengths, so the texts may
// differ in size.
constexpr MethodText kMethods[] = {
    {u"Drag", kDrag},
    {u"Move", kMove},
    {u"OLEDrag", kOleDrag},
    {u"Refresh", kRefresh},
    {u"SetFocus", kSetFocus},
    {u"ShowWhatsThis", kShowWhatsThis},
    {u"ZOrder", kZOrder},
};

// Makes strings that own their characters, so a caller can change its list without touching the
// constants. The cast is there because Qt counts with a signed type and std::span with an unsigned
// one.
Lines toLines(std::span<const QStringView> lines)
{
    Lines result;
    result.reserve(static_cast<qsizetype>(lines.size()));
    for (QStringView line : lines)
        result.append(line.toString());
    return result;
}

} // namespace

QString footerLead()
{
    return kFooterLead.toString();
}

Lines aboutLines()
{
    return toLines(kAbout);
}

// The names come in the order of kMethods, so moving an entry there changes this list too.
QStringList methods()
{
    QStringList result;
    for (const MethodText& text : kMethods)
        result.append(text.method.toString());
    return result;
}

// The name has to match exactly, upper and lower case included: "Move" gives its 13 lines, "move"
// an empty list. An unknown name raises no error, so a caller has to check for the empty list
// itself.
Lines methodLines(QStringView method)
{
    for (const MethodText& text : kMethods) {
        if (text.method == method)
            return toLines(text.lines);
    }
    return {};
}

} // namespace fw::reference
