/*
 * Composes the Japanese explanation lines for drawing methods as plain values, with no state. The
 * description functions supply the first part of an explanation and the step functions lines for
 * the second; drawingExplanation then joins three finished parts under numbered headings. Text
 * that differs between lessons comes in through the arguments.
 */
#include "framework/drawing_texts.h"

namespace fw {
namespace {

// ScaleX and ScaleY differ only in these three values. For "Picture10.ScaleX", "width" and "幅" the
// first line reads "Picture10.ScaleX (width, fromscale, toscale)", and the third explains width as
// the object's 幅.
Lines conversionDescription(const QString& call, const QString& argument, const QString& meaning)
{
    return {
        u"  　- %1 (%2, fromscale, toscale)"_s.arg(call, argument),
        u"  　- オブジェクトの幅や高さの値を、ScaleMode プロパティに設定されている単位から別の単位に変換します。"_s,
        u"  　- %1  必ず指定します。オブジェクトの%2の値を変換前の単位で指定します。"_s.arg(argument, meaning),
        u"  　- fromscale 省略可能です。object の width や height の変換前の座標系を指定する定数または値を指定します"_s,
        u"  　- toscale 省略可能です。object の width や height の変換後の座標系を指定する定数または値です。"_s,
    };
}

} // namespace

// The headings are written even when a part is empty, so the numbering stays 1, 2, 3. The parts
// are appended unchanged and must bring their own indentation and bullets.
Lines drawingExplanation(const QString& method, const Lines& description, const Lines& steps, const Lines& checks)
{
    return Lines{u"1.[%1 の説明と主要ポイント]"_s.arg(method)} << description << u"2.[操作手順]"_s << steps
                                                               << u"3.[確認方法]"_s << checks;
}

// Nothing is put between object and the method name, so a prefix must include its dot:
// "Picture10." gives "Picture10.Point(x, y)", and an empty one gives "Point(x, y)".
Lines pointDescription(const QString& object)
{
    return {
        u"  　- %1Point(x, y)"_s.arg(object),
        u"  　- コントロールの、指定されたポイントの色を示す (RGB) 値を長整数型 (Long) の整数で返します。"_s,
    };
}

Lines scaleDescription(const QString& object)
{
    return {
        u"  　- %1Scale (x1, y1) - (x2, y2)"_s.arg(object),
        u"  　- コントロールの座標系を定義します。"_s,
        u"  　- 任意のスケールに座標系を設定できます。"_s,
        u"  　- (x1,y1) 省略可能です。左上隅の水平 (x 軸) および垂直 (y 軸) 方向の座標を定義する単精度の値をかっこで囲んで指定します。省略時、座標系はtwip 単位"_s,
        u"  　- (x2,y2) 省略可能です。右下隅の水平および垂直方向の座標を定義する単精度の値をかっこで囲んで指定します。"_s,
    };
}

Lines scaleXDescription(const QString& object)
{
    return conversionDescription(object + u"ScaleX"_s, u"width"_s, u"幅"_s);
}

Lines scaleYDescription(const QString& object)
{
    return conversionDescription(object + u"ScaleY"_s, u"height"_s, u"高さ"_s);
}

// A single line, not Lines, so it has to become a list element before it can serve as a part of
// drawingExplanation.
QString paintPictureDescription()
{
    return u"  　- オブジェクト上のグラフィックス ファイル (.bmp、.wmf、.emf、.cur、.ico、または .dib) を描きます。"_s;
}

QString pSetDescription() { return u"  　- 指定の色でオブジェクトに点を描画します。"_s; }

QString textHeightDescription()
{
    return u"  　- オブジェクトの現在のフォントでテキスト文字列を出力したときの高さを返します。"_s;
}

QString textWidthDescription()
{
    return u"  　- オブジェクトの現在のフォントでテキスト文字列を出力したときの幅を返します。"_s;
}

QString drawFirstStep()
{
    return u"    - あらかじめ[Circle メソッド]、[Line メソッド]、[PaintPicture メソッド]、[Point メソッド]、[Scale メソッド]、[TextHeight メソッド]、[TextWidth メソッド]、[PSet メソッド]で描画しておきます。"_s;
}

Lines enterPointSteps() { return {u"    - X座標 を入力します。"_s, u"    - Y座標 を入力します。"_s}; }

} // namespace fw
