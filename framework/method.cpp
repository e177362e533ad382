/*
 * Extends a ready method without altering it: boundTo and the thenOn functions work on a copy and
 * return that, so calls can be chained and the result has to be used.
 */
#include "framework/method.h"

#include <QtGlobal>

namespace fw {
namespace {

template <typename Step>
Method extended(Method method, Step Method::*step, Step next)
{
    // The old step is captured before the assignment replaces it. An empty one is skipped, because
    // calling an empty std::function throws.
    method.*step = [first = method.*step, next](auto... arguments) {
        if (first)
            first(arguments...);
        next(arguments...);
    };
    return method;
}

} // namespace

rt::OptionButton& MethodOption::operator*() const
{
    Q_ASSERT_X(option_, "MethodOption", "the method list is not made yet");
    return *option_;
}

Method Method::boundTo(MethodOption& handle) const
{
    Method method = *this;
    method.option = &handle;
    return method;
}

Method Method::thenOnSelect(std::function<void()> step) const { return extended(*this, &Method::select, step); }

Method Method::thenOnUsage(std::function<void(int)> step) const { return extended(*this, &Method::selectUsage, step); }

Method Method::thenOnRun(std::function<void(int, int)> step) const { return extended(*this, &Method::run, step); }

} // namespace fw
