// What holds for every lesson: all its demonstrations run, and no click or typo brings it down.
#include <random>
#include <set>

#include "framework/link_lesson.h"
#include "tests/support/all_lessons.h"
#include "tests/support/busy_learner.h"
#include "tests/support/lesson_fixture.h"
#include "tests/support/running_worksheet.h"
#include "tests/support/sample_drive.h"

using namespace testing_support;

namespace {

// The demonstrations that end in the error box when they are the first thing that a learner tries.
const std::map<QString, std::set<int>> kErrorsByDesign{
    {u"comboboxlesson RemoveItem"_s, {13}},    // the index box starts empty
    {u"olelesson Paste"_s, {31007}},           // nothing has been copied
    {u"olelesson PasteSpecialDlg"_s, {31007}}, // likewise
    {u"olelesson ReadFromFile"_s, {53}},       // nothing has been saved
};

class EveryLesson : public ::testing::TestWithParam<DeclaredLesson> {
protected:
    EveryLesson()
    {
        drive.addPictures(QDir(QString::fromUtf8(LESSONS_DATA_DIR "/rumo_file12")).entryList(QDir::Files));
        drive.addProgram(kSpreadsheet); // so that the lessons' own starts leave no process behind
    }

    void open()
    {
        lesson = GetParam().make();
        lesson->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(lesson.get()));
        if (auto* linked = dynamic_cast<fw::LinkLesson*>(lesson.get())) {
            if (!worksheet)
                worksheet.emplace();
            click(linked->Command103);
            click(linked->Command101); // the first explanation again, in place of the about text
        }
    }

    // The numbers in the error boxes shown since the last call.
    std::set<int> takeErrors()
    {
        std::set<int> numbers;
        for (const rt::MessageBoxRequest& box : std::exchange(boxes.shown, {}))
            if (box.icon == rt::MsgIcon::Critical)
                numbers.insert(box.text.section(u'\'', 1, 1).toInt());
        return numbers;
    }

    PrivateRuntime runtime;
    SampleDrive drive;
    std::optional<RunningWorksheet> worksheet;
    MessageBoxes boxes;
    DialogCloser closer;
    std::unique_ptr<fw::LessonWindow> lesson;
};

TEST_P(EveryLesson, RunsEachUsageOfEachMethodOnEachTarget)
{
    open();
    for (const QString& method : methodNames(*lesson)) {
        const QString what = QString::fromUtf8(GetParam().program) + u' ' + method;
        SCOPED_TRACE(what.toStdString());
        open();
        click(methodOption(*lesson, method));
        finishDemonstration(*lesson);
        EXPECT_TRUE(lesson->Text200.Text().section(u'\r', 0, 0).contains(method));
        EXPECT_FALSE(lesson->Text200.Text().contains(u'{'));
        for (int usage = 1; usage <= lesson->SelectedMethod()->usages.size(); ++usage) {
            click(lesson->usageOption(usage));
            ASSERT_EQ(lesson->SelectedUsage(), usage);
            for (rt::Control* label : targetLabels(*lesson)) {
                click(*label);
                finishDemonstration(*lesson);
            }
        }
        EXPECT_EQ(takeErrors(), kErrorsByDesign.contains(what) ? kErrorsByDesign.at(what) : std::set<int>());
    }
}

TEST_P(EveryLesson, StillAnswersAfterRandomClicksAndBadTexts)
{
    open();
    const QString firstExplanation = fw::panelText({lesson->methods().front().explanation.first()}, {}, {});
    const QString badTexts[] = {{}, u"abc"_s, u"-5"_s, u"0"_s, u"30000"_s, u"99999999999"_s, QString(5000, u'あ')};
    constexpr Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const std::vector<rt::Control*> labels = targetLabels(*lesson);
    std::mt19937 random(20261226);
    const auto below = [&random](auto limit) { return int(random() % limit); };

    for (int round = 0; round < 60; ++round) {
        lesson->Option(1 + below(lesson->methods().size())).setValue(true);
        lesson->usageOption(1 + below(4)).setValue(true);
        for (int clicks = 0; clicks < 3; ++clicks) {
            const QPoint anywhere(below(lesson->width()), below(lesson->height()));
            if (!lesson->Command100.widget()->geometry().contains(anywhere))
                clickPixel(*lesson, anywhere, buttons[below(std::size(buttons))]);
        }
        finishDemonstration(*lesson);
        for (int typos = 0; typos < 2; ++typos) {
            lesson->panel.box(1 + below(4)).setText(badTexts[below(std::size(badTexts))]);
            labels[below(labels.size())]->raiseClick(); // a moved target may lie over it
            finishDemonstration(*lesson);
        }
    }

    lesson->Text200.setText({});
    QTest::keyClick(lesson->Command101.widget(), Qt::Key_Space);
    EXPECT_TRUE(lesson->isVisible());
    EXPECT_TRUE(lesson->Text200.Text().startsWith(firstExplanation));
}

INSTANTIATE_TEST_SUITE_P(Suite, EveryLesson, ::testing::ValuesIn(allLessons()));

} // namespace
