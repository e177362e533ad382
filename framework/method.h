#pragma once
// One entry of a lesson's method list: everything about that method in one place.
//
// Targets are numbered 0 (the single control), 1 and 2 (the array's elements); usages 1 to 4, with
// 0 for none selected. A method leaves out every step that it does not need.
#include <QPointF>
#include <QStringList>
#include <functional>

#include "framework/texts.h"

namespace rt {
class Control;
class OptionButton;
} // namespace rt

namespace fw {

// The option button of one method, wherever the method stands in the list: for a lesson that
// reaches it from outside the method's own steps. The lesson keeps the handle, binds it to the
// method (`Method::boundTo`), and `setMethods` fills it in.
class MethodOption {
public:
    MethodOption() = default;
    MethodOption(const MethodOption&) = delete;
    MethodOption& operator=(const MethodOption&) = delete;

    rt::OptionButton& operator*() const;
    rt::OptionButton* operator->() const { return &**this; }

private:
    friend class LessonWindow;
    rt::OptionButton* option_ = nullptr;
};

struct Method {
    QString name; // the option's caption
    QStringList usages = {u"基本"_s};
    Lines explanation{};
    QString closingLine = u"   "_s; // ends the explanation
    float optionWidth = 0;          // in twips, where the column's width does not suit the caption

    // Choosing the method selects usage 1, runs ResetDemo, captions the usages, runs `select`
    // (its panel, its set-up) and shows the explanation.
    std::function<void()> select{};
    // Takes the place of that whole order, for a method that skips ResetDemo or may refuse.
    std::function<void()> ownSelection{};
    // What choosing a usage prepares.
    std::function<void(int usage)> selectUsage{};
    // The demonstration.
    std::function<void(int target, int usage)> run{};

    // Events that belong to the demonstration; `at` is in the window's units.
    std::function<void(int usage, int button, QPointF at)> mouseDown{};         // on the background
    std::function<void(int usage, rt::Control& source, QPointF at)> dragDrop{}; // on the background
    std::function<void(int target)> oleStartDrag{};

    MethodOption* option = nullptr; // see boundTo

    // The method, with its option handed to `handle` once the list is made.
    Method boundTo(MethodOption& handle) const;
    // A ready method with a lesson's own step after the method's.
    Method thenOnSelect(std::function<void()> step) const;
    Method thenOnUsage(std::function<void(int usage)> step) const;
    Method thenOnRun(std::function<void(int target, int usage)> step) const;
};

} // namespace fw
