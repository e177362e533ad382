#pragma once
// A link lesson beside a real worksheet. The worksheet belongs to the test, so that it ends with
// it; what the lesson starts only notes its start.
#include <array>

#include "framework/link_lesson.h"
#include "tests/support/lesson_fixture.h"
#include "tests/support/running_worksheet.h"
#include "tests/support/sample_drive.h"

namespace testing_support {

template <class Lesson>
class LinkedLesson : public StartedLesson<Lesson> {
protected:
    LinkedLesson() { drive.addProgram(kSpreadsheet); }

    void startExcel()
    {
        click(this->lesson.Command103);
        EXPECT_EQ(this->boxes.shown.back().icon, rt::MsgIcon::Exclamation);
        this->boxes.shown.clear();
    }
    void typeCell(const QString& row, const QString& column)
    {
        this->lesson.panel.Text1.setText(row);
        this->lesson.panel.Text2.setText(column);
    }
    void killAndReplaceWorksheet()
    {
        sheet.kill();
        fw::LinkLesson& linked = this->lesson;
        for (rt::Link* link :
             std::array<rt::Link*, 4>{&linked.link(0), &linked.link(1), &linked.link(2), &linked.Picture50})
            ASSERT_TRUE(eventually([&] { return link->LinkMode() == rt::vbLinkNone; }));
        sheet.start();
    }
    bool started(int times)
    {
        return eventually([&] { return drive.starts().size() == times; });
    }

    RunningWorksheet sheet;
    SampleDrive drive;
};

} // namespace testing_support
