// Each line is kept exactly: leading blanks and ideographic spaces (U+3000) are part of the text.
#include "lessons/ole/ole_texts.h"

#include "framework/common_texts.h"

namespace lessons::ole_texts {
namespace {

// The headings of sections 2 and 3, shared by the explanations written out below. Like the other
// constants here they are set up at program start, so static objects elsewhere should not call
// these functions while being constructed.
const QString kSteps = u"2.[操作手順]"_s;
const QString kChecks = u"3.[確認方法]"_s;
// Used for Close and SaveToFile, whose refusal notice, notOpenAdvice(), sends the learner to the
// same InsertObjDlg item.
const QString kInsertFirst =
    u"  　- オブジェクトが挿入されていない場合、InsertObjDlgの項で、例として[ペイントブラシの絵]を挿入して下さい。"_s;
// Used for Close and Copy, which the lesson runs only while the object's application is running;
// opening the picture starts it.
const QString kOpenPicture =
    u"    - OLE10を右クリックし、組み込まれている[ペイントブラシの絵]のオブジェクトを[開く]で開きます。"_s;
// The path repeats kSourceDocument of the lesson, here and in the next two constants. The doubled
// backslashes are escapes and appear singly on screen.
const QString kCreateObject =
    u"    - OLE10を右クリックし、組み込まれている[C:\\rumo_file12\\OLEF10.bmp]の[埋め込みオブジェクト]を作成します。"_s;
const QString kSourceDocColumn = u"    - 1欄目_[SourceDocプロパティ]の[C:\\rumo_file12\\OLEF10.bmp]を表示します。"_s;
const QString kSourceDocShown =
    u"    - SourceDocプロパティの[C:\\rumo_file12\\OLEF10.bmp]が表示されるのを確かめます。"_s;
const QString kOnlyOnOLE10 = u"    - ただし、今回は OLE10 上でのみで有効になっています。"_s;

// The closing line shared by two of the notices at the end.
const QString kRunApplication = u"アプリケーションを実行して下さい。"_s;

QString clickLine(const QString& method)
{
    // clickLine("Close") gives "OLE10を左クリックすると[Closeメソッド]が実行されます。" after the leading blanks.
    return u"    - OLE10を左クリックすると[%1メソッド]が実行されます。"_s.arg(method);
}

QString columnLine(int column, const QString& property)
{
    // The first arg() fills %1 and the second %2, so the calls must keep this order: columnLine(2,
    // "PasteOK") gives "2欄目_[PasteOKプロパティ]を表示します。". The column is the number of the panel box that
    // OLELesson::showColumns() fills.
    return u"    - %1欄目_[%2プロパティ]を表示します。"_s.arg(column).arg(property);
}

} // namespace

// The steps run insert, open, click, because Close is refused while no application is connected.
fw::Lines closeText()
{
    return {
        u"1.[Close の説明と主要ポイント]"_s,
        u"  　- OLE10.Close"_s,
        u"  　- オブジェクトを閉じて、オブジェクトを提供しているアプリケーションとの接続を終了します。"_s,
        kSteps,
        kInsertFirst,
        kOpenPicture,
        clickLine(u"Close"_s),
        kChecks,
        u"    - OLE10とアプリケーションとの接続が終了し、[ペイントブラシの絵]が閉じるのを確かめます。"_s,
        kOnlyOnOLE10,
    };
}

// The check refers to Paste as item 11, its place in the lesson's method list. The picture is
// changed before copying, so that the copy can be told from the original when pasted.
fw::Lines copyText()
{
    return {
        u"1.[Copy の説明と主要ポイント]"_s,
        u"  　- OLE10.Copy"_s,
        u"  　- コントロールからクリップボードにオブジェクトをコピーします。"_s,
        u"  　- オブジェクトをクリップボードにコピーすると、オブジェクトに含まれるすべてのデータとリンク情報が、クリップボードにコピーされます。"_s,
        u"  　- クリップボードには、リンク オブジェクトも埋め込みオブジェクトもコピーできます。"_s,
        kSteps,
        kOpenPicture,
        u"    - [ペイントブラシの絵]に何か絵を描きます。"_s,
        clickLine(u"Copy"_s),
        u"    - 実行できない場合は、オブジェクトを挿入して下さい。"_s,
        kChecks,
        u"    - 11項で扱う[Pasteメソッド]でコピーされたことを確かめます。"_s,
    };
}

// Columns 1 and 2 are the boxes filled when the method is selected. The class name is written out
// here while the panel shows rt::kPaintClass, so the two have to be kept in step.
fw::Lines createEmbedText()
{
    return {
        u"1.[CreateEmbed の説明と主要ポイント]"_s,
        u"  　- OLE10.CreateEmbed sourcedoc, class"_s,
        u"  　- 埋め込みオブジェクトを作成します。"_s,
        u"  　- sourcedoc  必ず指定します。埋め込みオブジェクトのテンプレートとして使用されたドキュメントのファイル名を指定します。"_s,
        u"  　- class  省略可能です。埋め込みオブジェクトのクラス名を指定します。引数 sourcedoc にファイル名を指定すると、無効になります。"_s,
        kSteps,
        kCreateObject,
        kSourceDocColumn,
        u"    - 2欄目_[Classプロパティ]のPaint.Pictureを表示します。"_s,
        clickLine(u"CreateEmbed"_s),
        kChecks,
        kSourceDocShown,
    };
}

// Describes a single column, although the method also takes a source item, because the box holding
// that item stays hidden.
fw::Lines createLinkText()
{
    return {
        u"1.[CreateLink の説明と主要ポイント]"_s,
        u"  　- OLE10.CreateLink sourcedoc, sourceitem"_s,
        u"  　- ファイルの内容からリンク オブジェクトを作成します。"_s,
        u"  　- sourcedoc  必ず指定します。オブジェクトが作成されたファイルを指定します。"_s,
        u"  　- sourceitem  省略可能です。リンク オブジェクトにリンクしているファイルのデータを指定します。"_s,
        kSteps,
        kCreateObject,
        kSourceDocColumn,
        clickLine(u"CreateLink"_s),
        kChecks,
        kSourceDocShown,
    };
}

// Names the methods that must come first by name, not by number, so this text does not depend on
// the order of the list.
fw::Lines deleteText()
{
    return {
        u"1.[Delete の説明と主要ポイント]"_s,
        u"  　- OLE10.Delete"_s,
        u"  　- 指定されたオブジェクトを削除して、割り当てられたメモリを解放します。"_s,
        u"  　- 指定したオブジェクトを削除できます。"_s,
        u"  　- フォームが閉じられるかオブジェクトが新しいオブジェクトで置き換えられると、オブジェクトは自動的に削除されます。"_s,
        kSteps,
        u"    - あらかじめ[CreateEmbedメソッド]か[CreateLinkメソッド]でオブジェクトを作成しておきます。"_s,
        clickLine(u"Delete"_s),
        kChecks,
        u"    - オブジェクトが削除されるのを確かめます。"_s,
        kOnlyOnOLE10,
    };
}

// The values listed are those DoVerb receives. The panel takes them without the sign, as the
// lesson subtracts the entry from 0: -1 is entered as 1 and -2 as 2.
fw::Lines doVerbText()
{
    return {
        u"1.[DoVerb の説明と主要ポイント]"_s,
        u"  　- OLE10.DoVerb (verb)"_s,
        u"  　- 編集などのオブジェクトの操作を行うために、オブジェクトを開きます。"_s,
        u"  　- verb  省略可能です。既定値のオブジェクトの動作です。"_s,
        u"  　- OLE 動詞の値-0  省略可能です。OLE コンテナ (OLE) コントロールのオブジェクトが実行する動詞を指定します。"_s,
        u"  　       　　   -1  編集のためにオブジェクトをアクティブにします。"_s,
        u"      　   　     -2  別のアプリケーション ウィンドウでオブジェクトを開きます。"_s,
        u"      　   　     -3 埋め込みオブジェクトとして表示し、オブジェクトを作成したアプリケーションは表示しません。"_s,
        u"      　   　     -4 オブジェクトが埋め込み先編集をサポートしている場合、埋め込み先編集のためにオブジェクトをアクティブにして、ユーザー インターフェイス ツールを表示します。オブジェクトが埋め込み先編集をサポートしていないときは、オブジェクトはアクティブにならず、エラーが発生します。"_s,
        u"      　   　     -5 ユーザーが OLE コンテナ コントロールにフォーカスを移動すると、オブジェクトのウィンドウが作成され、オブジェクトを編集できるように準備します。マウスのクリックでオブジェクトをアクティブにする機能をオブジェクトがサポートしていないときは、エラーが発生します。"_s,
        u"      　   　     -6 オブジェクトをアクティブにしたまま、オブジェクトのアプリケーションが操作を取り消すことができる変更のすべてを破棄するときに使用します。"_s,
        kSteps,
        u"    - OLE 動詞の値 0,-1,-2を設定します。-3,-4,-5,-6,はこのアプリケーションでは動作しません。"_s,
        clickLine(u"DoVerb"_s),
        kChecks,
        u"    - オブジェクトがオブジェクトを開かれるのを確かめます。"_s,
        kOnlyOnOLE10,
    };
}

// Column 1 means the list that the lesson places beside the explanation here, not a panel box. It
// is filled only while the application is running, hence the step of opening the object first.
fw::Lines fetchVerbsText()
{
    return {
        u"1.[FetchVerbs の説明と主要ポイント]"_s,
        u"  　- OLE10.FetchVerbs"_s,
        u"  　- オブジェクトがサポートする動詞の一覧を更新します。"_s,
        u"  　- ObjectVerbs プロパティを使って、更新された OLE 動詞の一覧を読み込むことができます。"_s,
        kSteps,
        u"    - OLE10を右クリックし、[開く]でオブジェクトを開きます。挿入されていない場合は、InsertObjDlgの項で任意のオブジェクトを挿入して下さい。"_s,
        u"    - OLE10を左クリックすると[FetchVerbsメソッド]が実行され、OLE 動詞の一覧が表示されます。"_s,
        kChecks,
        u"    - 1欄目にOLE 動詞の一覧が表示されるのを確かめます。"_s,
    };
}

// Mentions no columns, as the method is run without a panel.
fw::Lines insertObjDlgText()
{
    return {
        u"1.[InsertObjDlg の説明と主要ポイント]"_s,
        u"  　- OLE10.InsertObjDlg"_s,
        u"  　- [オブジェクトの挿入] ダイアログ ボックスを表示します。"_s,
        kSteps,
        clickLine(u"InsertObjDlg"_s),
        kChecks,
        u"  　- 少し待つと、[オブジェクトの挿入]ダイアログ ボックスが表示されます。"_s,
        kOnlyOnOLE10,
    };
}

// The three columns match showPasteColumns() with OLEType added as the third. The preparation
// order counts: the changed picture is copied first, then the original is deleted and created
// again, so that a changed picture after the paste must have come from the clipboard. Items 2, 3
// and 5 are places in the lesson's method list.
fw::Lines pasteText()
{
    return {
        u"1.[Paste の説明と主要ポイント]"_s,
        u"  　- OLE10.Paste"_s,
        u"  　- クリップボードから OLE コンテナ (OLE) コントロールにデータを貼り付けます。"_s,
        kSteps,
        u"    - [PasteSpecialDlgメソッド]を実行し、PasteOKプロパティがTrueで、Pasteが使えることを確かめます。"_s,
        columnLine(1, u"OLETypeAllowed"_s),
        columnLine(2, u"PasteOK"_s),
        columnLine(3, u"OLEType"_s),
        u"    - あらかじめ絵を変更して、2項で扱う[Copyメソッド]を実行しておきます。"_s,
        u"    - あらかじめ5項で扱う[Deleteメソッド]で絵を消しておきます。"_s,
        u"    - 次に3項で扱う[CreateEmbedメソッド]を実行します。"_s,
        clickLine(u"Paste"_s),
        kChecks,
        u"    - 1欄目にOLETypeAllowedプロパティ、2欄目にPasteOKプロパティが表示されます。"_s,
        u"    - [PasteOKプロパティ]が[False]の場合、Pasteは実行できません。先にCopy、次にReadFromFileを実行して下さい。"_s,
        u"    - 2項で扱う[Copyメソッド]でコピーした絵が表示されるのを確かめます。"_s,
    };
}

// Column 2 is written out instead of using columnLine(), since it also tells what to do when
// PasteOK is False.
fw::Lines pasteSpecialDlgText()
{
    return {
        u"1.[PasteSpecialDlg の説明と主要ポイント]"_s,
        u"  　- OLE10.PasteSpecialDlg"_s,
        u"  　- [形式を選択して貼り付け] ダイアログ ボックスを表示します。"_s,
        u"  　- 実行時には、クリップボードからオブジェクトを貼り付けできるようにするために、[形式を選択して貼り付け] ダイアログ ボックスを表示します。"_s,
        u"  　- このダイアログ ボックスには、オブジェクトのリンク オブジェクト、埋め込みオブジェクトなどの、いくつかのオプションが表示されます。"_s,
        u"  　- 作成できるオブジェクトの形式 (リンク オブジェクト、埋め込みオブジェクト、またはその両方) を調べるには OLETypeAllowed プロパティを使います。"_s,
        u"  　- PasteOK プロパティの値が真 (True) で、Microsoft Visual Basic がオブジェクトを貼り付けできないときは、OLE コンテナ (OLE) コントロールの中のすべてのオブジェクトが削除されます。"_s,
        kSteps,
        columnLine(1, u"OLETypeAllowed"_s),
        u"    - 2欄目_[PasteOKプロパティ]を表示します。Falseの場合は、Copy、次にReadFromFileを実行して下さい。"_s,
        u"    - [PasteOKプロパティ]がTrueの場合、OLE10を左クリックすると[PasteSpecialDlgメソッド]が実行されます。"_s,
        kChecks,
        u"    - 1欄目と2欄目に[OLETypeAllowedプロパティ]と[PasteOKプロパティ]が表示されるのを確かめます。"_s,
    };
}

// Item 15 is SaveToFile, which has to run first because it writes the very file that is read here.
// Of the two columns only the file number affects the reading.
fw::Lines readFromFileText()
{
    return {
        u"1.[ReadFromFile の説明と主要ポイント]"_s,
        u"  　- OLE10.ReadFromFile filenumber"_s,
        u"  　- SaveToFile メソッドを使って作成したデータ ファイルからオブジェクトを読み込みます。"_s,
        u"  　- オブジェクトは、SaveToFile メソッドか SaveToOle1File メソッドを使ってデータ ファイルに保存できます。"_s,
        u"  　- filenumber 必ず指定します。オブジェクトを読み込むときに使うファイル番号を指定する数式を指定します。"_s,
        u"  　- filenumber ファイル番号は開いているバイナリ ファイルに対応していなければなりません。"_s,
        u"    - メソッドは[使用するイベント]の各イベントによりスタートします。"_s,
        kSteps,
        u"    - あらかじめ15項で扱う[SaveToFile メソッド]を実行しておきます。"_s,
        columnLine(1, u"FileNumber"_s),
        columnLine(2, u"OLEType"_s),
        clickLine(u"ReadFromFile"_s),
        kChecks,
        u"    - 15項で扱う[SaveToFileメソッド]で保存した絵が表示されるのを確かめます。"_s,
    };
}

// Checked through item 13, ReadFromFile, since saving changes nothing visible in the container.
// The columns are the two that showSaveColumns() fills: the proposed file number and OLE10's type.
fw::Lines saveToFileText()
{
    return {
        u"1.[SaveToFile の説明と主要ポイント]"_s,
        u"  　- データ ファイルにオブジェクトを保存します。"_s,
        u"  　- OLE10.SaveToFile filenumber"_s,
        u"  　- データ ファイルにオブジェクトを保存します。"_s,
        u"  　- filenumber 必ず指定します。オブジェクトの保存または読み込みのときに使うファイル番号を指定する数式を指定します。"_s,
        u"    - ファイル番号は開いているバイナリ ファイルに対応していなければなりません。"_s,
        u"    - OLE Version 1.0 形式で ActiveX コンポーネントを保存するには、このメソッドの代わりに SaveToOle1File メソッドを使って。"_s,
        u"    - オブジェクトがリンク オブジェクト (OLEType プロパティを 0 (vbOLELinked) に設定) である場合は、リンク情報とデータのイメージが指定されたファイルに保存されます。"_s,
        u"    - オブジェクトのデータは、作成元のアプリケーションが管理します。オブジェクトが埋め込みオブジェクト (OLEType プロパティを 1 (vbOLEEmbedded) に設定) のときは、オブジェクトのデータは OLE コンテナ (OLE) コントロールが管理し、Microsoft Visual Basic アプリケーションが保存します。"_s,
        kSteps,
        kInsertFirst,
        columnLine(1, u"FileNumber"_s),
        columnLine(2, u"OLEType"_s),
        clickLine(u"SaveToFile"_s),
        kChecks,
        u"    - 13項で扱う[ReadFromFile メソッド]で確かめます。"_s,
    };
}

// Has the same two columns as SaveToFile, but here both are for information: the lesson takes a
// free file number when it runs.
fw::Lines saveToOle1FileText()
{
    return {
        u"1.[SaveToOle1File の説明と主要ポイント]"_s,
        u"  　- OLE10.SaveToOle1File filenumber"_s,
        u"  　- オブジェクトを OLE Version 1.0 のファイル形式で保存します。"_s,
        u"  　- filenumber 必ず指定します。オブジェクトの保存または読み込みのときに使うファイル番号を指定する数式を指定します。"_s,
        kSteps,
        columnLine(1, u"FileNumber"_s),
        columnLine(2, u"OLEType"_s),
        kChecks,
        clickLine(u"SaveToOle1File"_s),
    };
}

// Needs no columns, because Update is run straight on the clicked container.
fw::Lines updateText()
{
    return {
        u"1.[Update の説明と主要ポイント]"_s,
        u"  　- OLE10.Update"_s,
        u"  　- オブジェクトを提供したアプリケーションから最新のデータを取り込み、OLE コンテナ (OLE) コントロールにそのデータをグラフィック データとして表示します。"_s,
        kSteps,
        clickLine(u"Update"_s),
        kChecks,
        u"    - 絵が表示されるのを確かめます。"_s,
    };
}

fw::Lines moveText()
{
    // Makes the phrase agree with the usage caption that OLELesson::moveMethod() sets. The match
    // is by exact wording: if the common text is reworded, the phrase simply stays as it is there,
    // without an error.
    return fw::moveTextNamingControls().replaceInStrings(u"[XおよびY軸方向]"_s, u"[X,Y両軸方向]"_s);
}

fw::Lines refreshText()
{
    // Replaces the lines at positions 11, 12 and 14 and keeps the common line at 13 between them.
    // The positions count within the indented text, so a line added there shifts them.
    return fw::replaced(
        fw::refreshTextIndented(),
        {
            {11, u"    - OLE20(0),OLE20(1)の各コントロールにカウント数1000のとき,Refreshメソッドを実行します。"_s},
            {12, u"    　その時点での変化を確認します。ただし、OLE10は、設定が異なるために変化しません。"_s},
            {14,
             u"    - OLE20(0),OLE20(1)の各コントロールにカウント数が2000になるまでRefreshメソッドを実行しません。"_s},
        });
}

fw::Lines zOrderText()
{
    // Position 4 belongs to the described variant of the common text; switching to another variant
    // means finding the line again. {targets} stays in as a placeholder.
    return fw::replaced(fw::zOrderTextDescribed(),
                        {{4, u"    - まず、[ZOrder]を選択すると各コントロール{targets}が重ねられています。"_s}});
}

// For Close and SaveToFile. The advice holds only the lines below the title, as require() puts the
// method's name in front.
QStringList notOpenAdvice()
{
    return {u"オブジェクをOpenするか、 "_s, u"InsertObjDlgの項によりオブジェクトを挿入して下さい。"_s};
}

// For Copy, FetchVerbs and, on the first container, DoVerb.
QStringList notRunningAdvice() { return {u"アプリケーションは実行中ではありません。"_s, kRunApplication}; }

// For Paste, when the first container finds nothing on the clipboard that it can take.
QStringList nothingToPasteAdvice() { return {u"PasteOK ではありません。"_s, kRunApplication}; }

// Shown as soon as the method is selected and without going through require(), so it has to carry
// its own title line.
QStringList saveToOle1FileNotice()
{
    return {
        u"SaveToOle1File メソッド"_s,
        u"ActiveX コンポーネントを保存するために使います。"_s,
        u"現在の ActiveX コンポーネント形式で保存する場合は、SaveToFile メソッドを使います。"_s,
    };
}

} // namespace lessons::ole_texts
