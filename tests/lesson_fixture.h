#pragma once
// Shared pieces of the lesson tests: a recorder in place of the message boxes, clicks on the
// runtime's controls as a learner makes them, and reads of what the window shows.
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>

#include "control.h"
#include "errors.h"
#include "form.h"
#include "msgbox.h"

namespace testing_support {

// Records every message box instead of showing it, for as long as it lives.
class MessageBoxes {
public:
    MessageBoxes()
    {
        previous_ = rt::setMessageBoxPresenter([this](const rt::MessageBoxRequest& r) { shown.push_back(r); });
    }
    ~MessageBoxes() { rt::setMessageBoxPresenter(std::move(previous_)); }
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    std::vector<rt::MessageBoxRequest> shown;
    // The error box's text starts with the error number.
    bool lastIsError(int number) const
    {
        return !shown.empty() && shown.back().icon == rt::MsgIcon::Critical &&
               shown.back().text.startsWith(QStringLiteral("実行時エラー '%1'").arg(number));
    }

private:
    rt::MessageBoxPresenter previous_;
};

// The run-time error that `action` raises, 0 for none.
inline int errorNumberOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const rt::RuntimeError& e) {
        return int(e.number());
    }
    return 0;
}

// A form 6000 twips square with a 100 x 100 scale over its client area.
struct SquareForm : rt::Form {
    SquareForm()
    {
        setWidth(6000);
        setHeight(6000);
        Scale(0, 0, 100, 100);
    }
};

// A learner's click on a control: near its left edge, where an option button or check box
// has its mark, and in the middle of its height.
inline void click(const rt::Control& c)
{
    QWidget* w = c.widget();
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(std::min(6, w->width() / 2), w->height() / 2));
}

// A point of the form in its user units, as a client pixel.
inline QPoint pixelOf(const rt::Form& form, float x, float y) { return form.toPixels({x, y}).toPoint(); }

inline void clickForm(rt::Form& form, float x, float y)
{
    QTest::mouseClick(&form, Qt::LeftButton, {}, pixelOf(form, x, y));
}

// Whether a control lies inside its form's client area (parked ones do not).
inline bool onScreen(const rt::Control& c)
{
    QWidget* w = c.widget();
    return w->parentWidget()->rect().intersects(w->geometry());
}

} // namespace testing_support
