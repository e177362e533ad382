// The lesson texts as the learner reads them in the explanation panel.
#include "texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace Qt::Literals::StringLiterals;

// Readable failure messages for Japanese text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

fw::TextBook commandButtonBook()
{
    return fw::TextBook({u"CommandButton"_s, {u"Command10"_s, u"Command20(0)"_s, u"Command20(1)"_s}});
}

fw::TextBook frameBook()
{
    return fw::TextBook({u"Frame"_s, {u"Frame10"_s, u"Frame20(0)"_s, u"Frame20(1)"_s}});
}

const QStringList kCommonMethods = {u"Drag"_s,     u"Move"_s,          u"OLEDrag"_s, u"Refresh"_s,
                                    u"SetFocus"_s, u"ShowWhatsThis"_s, u"ZOrder"_s};

// Every line but the closing one ends with CR LF; no CR or LF stands anywhere else.
void expectPanelText(const QString& text, const fw::Lines& lines)
{
    const QStringList pieces = text.split(u"\r\n"_s);
    ASSERT_EQ(pieces.size(), lines.size() + 1) << text.toStdString();
    EXPECT_EQ(pieces.mid(0, lines.size()), lines);
    EXPECT_EQ(pieces.last(), u"   "_s);
    for (const QString& piece : pieces) {
        EXPECT_FALSE(piece.contains(u'\r')) << piece.toStdString();
        EXPECT_FALSE(piece.contains(u'\n')) << piece.toStdString();
    }
}

TEST(MethodTexts, HaveTheirLengthAndSections)
{
    struct Case {
        QString method;
        qsizetype lines;
        int steps;  // line number of "2.[操作手順]"
        int checks; // line number of "3.[確認方法]"
    };
    const Case cases[] = {
        {u"Drag"_s, 8, 3, 6},          {u"Move"_s, 13, 3, 8},     {u"OLEDrag"_s, 7, 3, 5},
        {u"Refresh"_s, 15, 3, 7},      {u"SetFocus"_s, 7, 3, 5},  {u"ShowWhatsThis"_s, 7, 3, 5},
        {u"ZOrder"_s, 9, 2, 5}, // no description line
    };
    const fw::TextBook book = commandButtonBook();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method.toStdString());
        const fw::Lines lines = book.methodLines(c.method);
        ASSERT_EQ(lines.size(), c.lines);
        EXPECT_EQ(lines.first(), u"1.["_s + c.method + u"の説明と主要ポイント]"_s);
        EXPECT_EQ(lines.at(c.steps - 1), u"2.[操作手順]"_s);
        EXPECT_EQ(lines.at(c.checks - 1), u"3.[確認方法]"_s);
        expectPanelText(book.methodText(c.method), lines);
    }
}

TEST(AboutText, HasTwentyTwoLinesAndTheClosingLine)
{
    const fw::TextBook book = commandButtonBook();
    const fw::Lines lines = book.aboutLines();
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines.at(0), u"[CommandButtonのメソッドのトワリス]について"_s);
    EXPECT_TRUE(lines.at(21).startsWith(u"(注6)"_s));
    expectPanelText(book.aboutText(), lines);
}

TEST(JoinText, EmptyListIsTheClosingLineAlone)
{
    EXPECT_EQ(fw::joinText({}), u"   "_s);
    EXPECT_EQ(fw::joinText({u"a"_s, u""_s}), u"a\r\n\r\n   "_s);
}

// Blank counts, ideographic spaces and the half-width full stop, spelled out by code point.
TEST(Texts, DistinctiveLinesAreExact)
{
    const fw::TextBook book = commandButtonBook();
    struct Case {
        const char* what;
        QString actual;
        QString expected;
    };
    const Case cases[] = {
        {"Move line 2", book.methodLines(u"Move"_s).at(1),
         u"  \u3000- コントロールのMoveメソッドを実行します。"_s},
        {"OLEDrag line 2", book.methodLines(u"OLEDrag"_s).at(1),
         u" \u3000- コントロールのOLEDragメソッドを実行します。"_s},
        {"Refresh line 15", book.methodLines(u"Refresh"_s).at(14),
         u"   \u3000(1)の場合の変化を比較確認します。"_s},
        {"ShowWhatsThis line 7", book.methodLines(u"ShowWhatsThis"_s).at(6),
         u"    - ただし、ここでのトピックの内容は、今回の例と何の関連もありません\uFF61 "_s},
        {"about line 17", book.aboutLines().at(16),
         u"(注2)\u300Cリセット\u300Dキーは必ずしも全てを初期設定するものでは有りません"_s},
        {"about line 21", book.aboutLines().at(20),
         u"(注5)これらソフトの 入手先サイトは http://www.zelva-soft.example/ です。"_s},
        {"footer", fw::footerText(),
         u" \u3000\uFF3A\uFF45\uFF4C\uFF56\uFF41-ソフト\u3000ホームアドレス\u3000=  "
         u"http://www.zelva-soft.example/"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(Texts, LessonNamesFillEveryText)
{
    const fw::TextBook reference = commandButtonBook();
    const fw::TextBook frame = frameBook();

    // Every line of the Frame lesson is the reference line with the Frame names put in.
    const auto renamed = [](QString line) {
        return line.replace(u"CommandButton"_s, u"Frame"_s).replace(u"Command"_s, u"Frame"_s);
    };
    const auto expectRenamed = [&](const fw::Lines& actual, const fw::Lines& original) {
        ASSERT_EQ(actual.size(), original.size());
        for (qsizetype i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual.at(i), renamed(original.at(i))) << "line " << i + 1;
            EXPECT_FALSE(actual.at(i).contains(u'{')) << "line " << i + 1;
        }
    };
    for (const QString& method : kCommonMethods) {
        SCOPED_TRACE(method.toStdString());
        expectRenamed(frame.methodLines(method), reference.methodLines(method));
    }
    expectRenamed(frame.aboutLines(), reference.aboutLines());

    // Each form of the names where the lesson shows it.
    struct Case {
        QString method; // empty: the about text
        int line;
        QString part;
    };
    const Case cases[] = {
        {u"Drag"_s, 4, u"各ラベルFrame10、Frame20(0)、Frame20(1)をクリック"_s},
        {u"Move"_s, 13, u"コントロールFrame10、Frame20(0)、Frame20(1)が初期設定"_s},
        {u"Refresh"_s, 11, u"   - Frame10,Frame20(0),Frame20(1)の各コントロール"_s},
        {u"ZOrder"_s, 9, u"するとFrame10,Frame20(0),Frame20(1)の選択された"_s},
        {u"OLEDrag"_s, 7, u"「Frameのイベントのトワリス」をお試し"_s},
        {QString(), 1, u"[Frameのメソッドのトワリス]について"_s},
        {QString(), 19, u"   - 「Frameのイベントのトワリス」「Frameのプロパティのトワリス」"_s},
    };
    for (const Case& c : cases) {
        const fw::Lines lines = c.method.isEmpty() ? frame.aboutLines() : frame.methodLines(c.method);
        EXPECT_TRUE(lines.value(c.line - 1).contains(c.part))
            << c.method.toStdString() << " line " << c.line << ": " << lines.value(c.line - 1).toStdString();
    }
    EXPECT_EQ(frame.aboutLines().at(18), cases[6].part);
}

TEST(TextBook, EditsApplyInOrderToTheCurrentNumbering)
{
    const QString method = u"Lesson"_s;
    struct Case {
        const char* what;
        std::function<void(fw::TextBook&)> edit;
        fw::Lines expected;
    };
    const Case cases[] = {
        {"replace", [&](fw::TextBook& b) { b.replaceLine(method, 2, u"B {control}"_s); },
         {u"a"_s, u"B Frame"_s, u"c"_s}},
        {"insert first", [&](fw::TextBook& b) { b.insertLine(method, 1, u"{targets}"_s); },
         {u"Frame10、Frame20(0)、Frame20(1)"_s, u"a"_s, u"b"_s, u"c"_s}},
        {"insert after last", [&](fw::TextBook& b) { b.insertLine(method, 4, u"{targetsComma}"_s); },
         {u"a"_s, u"b"_s, u"c"_s, u"Frame10,Frame20(0),Frame20(1)"_s}},
        {"remove", [&](fw::TextBook& b) { b.removeLine(method, 1); }, {u"b"_s, u"c"_s}},
        {"insert, then remove by the new numbers",
         [&](fw::TextBook& b) {
             b.insertLine(method, 2, u"x"_s);
             b.removeLine(method, 3);
             b.replaceLine(method, 3, u"z"_s);
         },
         {u"a"_s, u"x"_s, u"z"_s}},
        {"whole text again", [&](fw::TextBook& b) { b.setMethodLines(method, {u"only {control}"_s}); },
         {u"only Frame"_s}},
    };
    for (const Case& c : cases) {
        fw::TextBook book = frameBook();
        book.setMethodLines(method, {u"a"_s, u"b"_s, u"c"_s});
        c.edit(book);
        EXPECT_EQ(book.methodLines(method), c.expected) << c.what;
        expectPanelText(book.methodText(method), c.expected);
    }
}

TEST(TextBook, LessonChangesReferenceLinesOfItsOwnBookOnly)
{
    fw::TextBook book = frameBook();
    book.replaceLine(u"Move"_s, 6, u"  (3) {targets}"_s);
    book.insertLine(u"Refresh"_s, 16, u"   - {control}"_s);
    book.replaceAboutLine(19, u"   - [{control}]"_s);
    book.insertAboutLine(23, u"extra"_s);
    book.removeAboutLine(2);

    const fw::Lines move = book.methodLines(u"Move"_s);
    ASSERT_EQ(move.size(), 13);
    EXPECT_EQ(move.at(5), u"  (3) Frame10、Frame20(0)、Frame20(1)"_s);
    const fw::Lines refresh = book.methodLines(u"Refresh"_s);
    ASSERT_EQ(refresh.size(), 16);
    EXPECT_EQ(refresh.last(), u"   - Frame"_s);
    expectPanelText(book.methodText(u"Refresh"_s), refresh);

    const fw::Lines about = book.aboutLines();
    ASSERT_EQ(about.size(), 22);
    EXPECT_EQ(about.at(17), u"   - [Frame]"_s); // line 19 before the removal
    EXPECT_EQ(about.last(), u"extra"_s);
    expectPanelText(book.aboutText(), about);

    // Another book starts again from the framework's lines.
    const fw::TextBook fresh = frameBook();
    EXPECT_TRUE(fresh.methodLines(u"Move"_s).at(5).startsWith(u"  (3) [XおよびY軸方向]"_s));
    EXPECT_EQ(fresh.methodLines(u"Refresh"_s).size(), 15);
    EXPECT_EQ(fresh.aboutLines().size(), 22);
    EXPECT_TRUE(fresh.aboutLines().at(1).startsWith(u"   - この製品の目的は"_s));
}

TEST(TextBook, MethodWithoutTextIsEmpty)
{
    const fw::TextBook book = commandButtonBook();
    for (const QString& method : {u"Print"_s, u"drag"_s, QString()}) {
        EXPECT_TRUE(book.methodLines(method).isEmpty()) << method.toStdString();
        EXPECT_TRUE(book.methodText(method).isEmpty()) << method.toStdString();
    }
}

TEST(FillPlaceholders, PutsInEachFormOnce)
{
    const fw::TextNames names{u"A{control}"_s, {u"x"_s, u"y"_s, u"z"_s}};
    struct Case {
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {u"{targets}|{targetsComma}"_s, u"x、y、z|x,y,z"_s},
        {u"[{control}]"_s, u"[A{control}]"_s}, // a name is not read again
        {u"{other} {"_s, u"{other} {"_s},
        {u"{homeAddress}"_s, u"http://www.zelva-soft.example/"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::fillPlaceholders(c.text, names), c.expected);
}

} // namespace
