// Where the Frame, OptionButton and CheckBox lessons alike differ from the framework: their
// explanation and about lines as the explanation panel shows them, and a usage 3 that only
// selects itself.
#include <memory>

#include "lessons/basic/checkbox_lesson.h"
#include "lessons/basic/frame_lesson.h"
#include "lessons/basic/optionbutton_lesson.h"
#include "tests/support/lesson_fixture.h"

using namespace testing_support;

namespace {

// The three lessons, started.
struct Started {
    std::unique_ptr<fw::TargetLesson> lesson;
    // Takes ownership of a lesson made with new, and the unique_ptr deletes it when Started goes
    // out of scope. Being explicit, it keeps a plain pointer from turning into an owner unnoticed.
    explicit Started(fw::TargetLesson* l) : lesson(l)
    {
        lesson->Show();
        lesson->activateWindow();
    }
};

TEST(BasicLessons, ChangedExplanationLines)
{
    // Declared before the lessons and so destroyed after them: it is in place while they start,
    // run and close.
    MessageBoxes boxes;
    Started frame(new lessons::FrameLesson), option(new lessons::OptionButtonLesson),
        check(new lessons::CheckBoxLesson);
    struct Case {
        fw::TargetLesson* lesson;
        QString method;
        int line;
        QString text;
    };
    const Case cases[] = {
        {frame.lesson.get(), u"Move"_s, 6,
         u"  (3) [XおよびY軸方向] の場合:各コントロールか各ラベルFrame10、Frame20(0)、Frame20(1)をクリックします。"_s},
        {frame.lesson.get(), u"OLEDrag"_s, 7,
         u"   - さらに詳しくは、「Frame のイベントのトワリス」をお試しください。"_s},
        {frame.lesson.get(), u"Refresh"_s, 2, u"  　- コントロールを強制的に更新します。"_s},
        {frame.lesson.get(), u"Refresh"_s, 4,
         u"    - メソッドは[使用するイベント]の各イベントによりスタートします。"_s},
        {frame.lesson.get(), u"Refresh"_s, 6, u"  (2) [Refresh未使用] の場合。"_s},
        {frame.lesson.get(), u"Refresh"_s, 7, u"3.[確認方法]"_s},
        {frame.lesson.get(), u"Refresh"_s, 11,
         u"    - Frame10,Frame20(0),Frame20(1)の各コントロールにカウント数1000のとき,Refreshメソッドを実行します。"_s},
        {frame.lesson.get(), u"Refresh"_s, 15, u"    　(1)の場合の変化を比較確認します。"_s},
        {option.lesson.get(), u"Move"_s, 6,
         u"  (3) [XおよびY軸方向] の場合:各コントロールか各ラベルOption10、Option20(0)、Option20(1)をクリックします。"_s},
        {option.lesson.get(), u"OLEDrag"_s, 7,
         u"   - さらに詳しくは、「OptionButton のイベントのトワリス」をお試しください。"_s},
        {option.lesson.get(), u"Refresh"_s, 10, u"  (1) Refresh使用 の場合。"_s},
        {option.lesson.get(), u"Refresh"_s, 14,
         u"    - Option10,Option20(0),Option20(1)の各コントロールにカウント数が2000になるまでRefreshメソッドを実行しません。"_s},
        {check.lesson.get(), u"Move"_s, 6,
         u"  (3) [XおよびY軸方向] の場合:各コントロールか各ラベルCheck10、Check20(0)、Check20(1)をクリックします。"_s},
        {check.lesson.get(), u"OLEDrag"_s, 7,
         u"   - さらに詳しくは、「CheckBox のイベントのトワリス」をお試しください。"_s},
        {check.lesson.get(), u"Refresh"_s, 2, u" 　- コントロールを強制的に更新します。"_s},
        {check.lesson.get(), u"Refresh"_s, 4,
         u"   - 各コントロールか各ラベルCheck10、Check20(0)、Check20(1)をクリックするとRefreshメソッドが実行されます。"_s},
        {check.lesson.get(), u"Refresh"_s, 5, u" (1) [Refresh使用] の場合。"_s}, // the framework's indentation
    };
    // How many lines each method's explanation has, the same in all three lessons. A dropped or
    // added line fails here even if the compared line still matches. The highest line compared, 15
    // under Refresh, is the last one.
    const std::pair<QString, qsizetype> lengths[] = {{u"Move"_s, 13}, {u"OLEDrag"_s, 7}, {u"Refresh"_s, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE((c.lesson->Caption() + u' ' + c.method + u' ' + QString::number(c.line)).toStdString());
        const QStringList lines = shownLines(*c.lesson, c.method);
        // A search by name: a method without an entry in lengths would pass with no check of its
        // length, so a new method among the cases needs an entry too.
        for (const auto& [method, length] : lengths) {
            if (method == c.method) {
                EXPECT_EQ(lines.size(), length);
            }
        }
        // An assertion, not an expectation, because at() must not be given an index past the end
        // of the list.
        ASSERT_GE(lines.size(), c.line);
        EXPECT_EQ(lines.at(c.line - 1), c.text);
    }
}

TEST(BasicLessons, AboutTextNamesTheControl)
{
    MessageBoxes boxes;
    Started frame(new lessons::FrameLesson), option(new lessons::OptionButtonLesson),
        check(new lessons::CheckBoxLesson);
    const std::pair<fw::TargetLesson*, QString> cases[] = {
        {frame.lesson.get(), u"[Frameのメソッドのトワリス]について"_s},
        {option.lesson.get(), u"[OptionButtonのメソッドのトワリス]について"_s},
        {check.lesson.get(), u"[CheckBoxのメソッドのトワリス]について"_s},
    };
    for (const auto& [lesson, first] : cases) {
        click(lesson->Command103);
        EXPECT_TRUE(lesson->Text200.Text().startsWith(first + u"\r\n"_s)) << first.toStdString();
        // The title is derived from the about line: mid(1) drops the opening bracket and section
        // keeps what stands before the first の, so "[Frameのメソッドの…" gives "Frame", to which the
        // fixed ending is added.
        EXPECT_EQ(lesson->windowTitle(), first.mid(1).section(u'の', 0, 0) + u"のメソッド のトワリス"_s);
    }
}

// Under Refresh a target keeps the colour its count gave it when usage 3 is chosen.
TEST(BasicLessons, Usage3OnlySelectsItself)
{
    MessageBoxes boxes;
    Started frame(new lessons::FrameLesson), option(new lessons::OptionButtonLesson),
        check(new lessons::CheckBoxLesson);
    for (fw::TargetLesson* l : {frame.lesson.get(), option.lesson.get(), check.lesson.get()}) {
        SCOPED_TRACE(l->Caption().toStdString());
        click(methodOption(*l, u"Refresh"_s));
        // Colour and count are set by hand to values that differ from those a reset gives, so that
        // a reset by usage 3 would show.
        l->target(1).setBackColor(0x0000C0);
        l->panel.Text2.setText(u"2000"_s);
        click(l->Option33);
        EXPECT_TRUE(l->Option33.Value());
        EXPECT_EQ(l->target(1).BackColor(), 0x0000C0u);
        EXPECT_EQ(l->panel.Text2.Text(), u"2000"_s);
        // The counterpart: usage 1 does put back the colour and the count. Without this step the
        // checks after Option33 would also pass if no usage ever reset anything.
        click(l->Option31);
        EXPECT_EQ(l->target(1).BackColor(), 0x8080FFu);
        EXPECT_EQ(l->panel.Text2.Text(), u"0"_s);
    }
}

} // namespace
