// The lesson texts as the learner reads them in the explanation panel.
#include "framework/common_texts.h"

#include "tests/support/lesson_fixture.h"

namespace {

// Checks the explanation texts at two stages: as lists of lines with the lesson's names filled in,
// and as the single string that the panel receives. The shared texts carry placeholders, and a set
// of names turns them into one lesson's wording. Most checks use the CommandButton names as the
// reference, and the Frame names then show that nothing in the wording is tied to one control.
const fw::TextNames kCommandButton{u"CommandButton"_s, {u"Command10"_s, u"Command20(0)"_s, u"Command20(1)"_s}};
const fw::TextNames kFrame{u"Frame"_s, {u"Frame10"_s, u"Frame20(0)"_s, u"Frame20(1)"_s}};

// The common texts by method; the about text has no method.
const std::map<QString, fw::Lines> kTexts{
    {QString(), fw::aboutText()},
    {u"Drag"_s, fw::dragText()},
    {u"Move"_s, fw::moveText()},
    {u"OLEDrag"_s, fw::oleDragText()},
    {u"Refresh"_s, fw::refreshText()},
    {u"SetFocus"_s, fw::setFocusText()},
    {u"ShowWhatsThis"_s, fw::showWhatsThisText()},
    {u"ZOrder"_s, fw::zOrderText()},
};

// Looks the text up with at(), which throws for a method that is not in the table instead of
// adding an empty entry.
QString textOf(const QString& method) { return fw::panelText(kTexts.at(method), kCommandButton); }

// Fills the names in line by line without joining, which gives expectPanelText a list to hold
// against the joined string.
fw::Lines linesOf(const QString& method, const fw::TextNames& names = kCommandButton)
{
    fw::Lines lines = kTexts.at(method);
    for (QString& line : lines)
        line = fw::fillPlaceholders(line, names);
    return lines;
}

// Every line but the closing one ends with CR LF; no CR or LF stands anywhere else.
void expectPanelText(const QString& text, const fw::Lines& lines)
{
    // Each line is followed by a break and the closing line by none, so n lines split into n + 1
    // pieces. For example, "a" and an empty line give "a", "" and the three blanks.
    const QStringList pieces = text.split(u"\r\n"_s);
    ASSERT_EQ(pieces.size(), lines.size() + 1) << text.toStdString();
    EXPECT_EQ(pieces.mid(0, lines.size()), lines);
    EXPECT_EQ(pieces.last(), u"   "_s);
    for (const QString& piece : pieces) {
        // The split has used up the CR LF pairs, so a CR or LF found here would be a stray one.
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
        {u"Drag"_s, 8, 3, 6},     {u"Move"_s, 13, 3, 8},         {u"OLEDrag"_s, 7, 3, 5}, {u"Refresh"_s, 15, 3, 7},
        {u"SetFocus"_s, 7, 3, 5}, {u"ShowWhatsThis"_s, 7, 3, 5}, {u"ZOrder"_s, 9, 2, 5}, // no description line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method.toStdString());
        const fw::Lines lines = linesOf(c.method);
        // Stops the test before the indexed reads below, which need the full number of lines.
        ASSERT_EQ(lines.size(), c.lines);
        EXPECT_EQ(lines.first(), u"1.["_s + c.method + u"の説明と主要ポイント]"_s);
        EXPECT_EQ(lines.at(c.steps - 1), u"2.[操作手順]"_s);
        EXPECT_EQ(lines.at(c.checks - 1), u"3.[確認方法]"_s);
        expectPanelText(textOf(c.method), lines);
    }
}

TEST(AboutText, HasTwentyTwoLinesAndTheClosingLine)
{
    const fw::Lines lines = linesOf({});
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines.at(0), u"[CommandButtonのメソッドのトワリス]について"_s);
    EXPECT_TRUE(lines.at(21).startsWith(u"(注6)"_s));
    expectPanelText(textOf({}), lines);
}

TEST(PanelText, EmptyListIsTheClosingLineAlone)
{
    EXPECT_EQ(fw::panelText({}, {}), u"   "_s);
    // An empty line keeps its own break, hence two in a row before the closing line.
    EXPECT_EQ(fw::panelText({u"a"_s, u""_s}, {}), u"a\r\n\r\n   "_s);
}

// Blank counts, ideographic spaces and the half-width full stop, spelled out by code point.
TEST(Texts, DistinctiveLinesAreExact)
{
    struct Case {
        const char* what;
        QString actual;
        QString expected;
    };
    const Case cases[] = {
        {"Move line 2", linesOf(u"Move"_s).at(1), u"  \u3000- コントロールのMoveメソッドを実行します。"_s},
        {"OLEDrag line 2", linesOf(u"OLEDrag"_s).at(1), u" \u3000- コントロールのOLEDragメソッドを実行します。"_s},
        {"Refresh line 15", linesOf(u"Refresh"_s).at(14), u"   \u3000(1)の場合の変化を比較確認します。"_s},
        {"ShowWhatsThis line 7", linesOf(u"ShowWhatsThis"_s).at(6),
         u"    - ただし、ここでのトピックの内容は、今回の例と何の関連もありません\uFF61 "_s},
        {"about line 17", linesOf({}).at(16),
         u"(注2)\u300Cリセット\u300Dキーは必ずしも全てを初期設定するものでは有りません"_s},
        {"about line 21", linesOf({}).at(20), u"(注5)これらソフトの 入手先サイトは http://zelva.example/ です。"_s},
        {"footer", fw::footerText(),
         u" \u3000\uFF3A\uFF45\uFF4C\uFF56\uFF41-ソフト\u3000ホームアドレス\u3000=  "
         u"http://zelva.example/"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(Texts, LessonNamesFillEveryText)
{

    // Every line of the Frame lesson is the reference line with the Frame names put in.
    const auto renamed = [](QString line) {
        // The longer name has to go first. Replacing "Command" first would turn "CommandButton"
        // into "FrameButton", which the other replacement would no longer find.
        return line.replace(u"CommandButton"_s, u"Frame"_s).replace(u"Command"_s, u"Frame"_s);
    };
    const auto expectRenamed = [&](const fw::Lines& actual, const fw::Lines& original) {
        ASSERT_EQ(actual.size(), original.size());
        for (qsizetype i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual.at(i), renamed(original.at(i))) << "line " << i + 1;
            // A placeholder that was never filled would stand in both texts and compare as equal,
            // so it is looked for separately.
            EXPECT_FALSE(actual.at(i).contains(u'{')) << "line " << i + 1;
        }
    };
    for (const auto& [method, text] : kTexts) {
        SCOPED_TRACE(method.toStdString());
        expectRenamed(linesOf(method, kFrame), linesOf(method));
    }

    // Each form of the names where the lesson shows it.
    struct Case {
        QString method; // empty: the about text
        int line;
        QString part;
    };
    // The joined target names come in two forms: Drag and Move use the ideographic comma, Refresh
    // and ZOrder a plain one.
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
        const fw::Lines lines = linesOf(c.method, kFrame);
        // value() yields an empty string past the end, so a text that is too short fails the check
        // with a message instead of stopping on a bad index.
        EXPECT_TRUE(lines.value(c.line - 1).contains(c.part))
            << c.method.toStdString() << " line " << c.line << ": " << lines.value(c.line - 1).toStdString();
    }
    EXPECT_EQ(linesOf({}, kFrame).at(18), cases[6].part);
}

TEST(Texts, ReplacedLinesCountFromOneAndLeaveTheSharedTextAlone)
{
    const fw::Lines changed = fw::replaced(fw::moveText(), {{1, u"first"_s}, {13, u"{control}"_s}});
    ASSERT_EQ(changed.size(), 13);
    EXPECT_EQ(changed.first(), u"first"_s);
    EXPECT_EQ(changed.mid(1, 11), fw::moveText().mid(1, 11));
    EXPECT_TRUE(fw::panelText(changed, kFrame).endsWith(u"\r\nFrame\r\n   "_s));
    EXPECT_TRUE(fw::moveText().first().startsWith(u"1.[Move"_s));
}

TEST(FillPlaceholders, PutsInEachFormOnce)
{
    // The name itself contains a placeholder. If filled text were scanned again, "[{control}]"
    // would grow to "[AA{control}]" or beyond.
    const fw::TextNames names{u"A{control}"_s, {u"x"_s, u"y"_s, u"z"_s}};
    struct Case {
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {u"{targets}|{targetsComma}"_s, u"x、y、z|x,y,z"_s},
        {u"[{control}]"_s, u"[A{control}]"_s}, // a name is not read again
        {u"{other} {"_s, u"{other} {"_s},
        {u"{homeAddress}"_s, u"http://zelva.example/"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::fillPlaceholders(c.text, names), c.expected);
}

} // namespace
