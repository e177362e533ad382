#pragma once
// Where every lesson window stands on its screen, and the units that its places are in. The
// lesson window is made from these, and so are the worksheet's place between a lesson's panels
// and the benchmark's bare window: a change here moves them all. It needs nothing but Qt's
// geometry types, so that a program that links none of our libraries can use it.
#include <QRect>
#include <QRectF>
#include <QSizeF>

namespace fw {

// A share of a whole, taken as whole * numerator / denominator, in the whole's own type.
struct Share {
    int numerator, denominator;

    template <class T>
    constexpr T of(T whole) const
    {
        return whole * T(numerator) / T(denominator);
    }
};

// A lesson window, its frame included, stands centred at this share of its screen's width and height.
inline constexpr Share kLessonWidthOfScreen{19, 20};
inline constexpr Share kLessonHeightOfScreen{18, 20};

// The user scale over a lesson window's client area: every place in a lesson is in these units.
inline constexpr QSizeF kLessonScale{655, 510};

// Every lesson leaves this part of its window clear, in the units above: right of the method
// options, below the usage list, above the explanation panel and left of the targets and the link
// panel, with room for a menu bar. Where a method list is wide, only its empty right part lies
// under it. The worksheet comes up here.
inline constexpr QRectF kClearInLessons{QPointF(185, 172), QPointF(367, 345)};

// A lesson window's outer rectangle on a screen, in the screen's pixels.
inline QRect lessonWindowOn(const QRect& screen)
{
    QRect window(0, 0, kLessonWidthOfScreen.of(screen.width()), kLessonHeightOfScreen.of(screen.height()));
    window.moveCenter(screen.center());
    return window;
}

} // namespace fw
