/*
 * Gives the sixteen fixed colours by index and turns a colour number into a Qt colour, asking the
 * application's palette for system colours.
 */
#include "runtime/graphics/colors.h"

#include <QApplication>
#include <QPalette>

#include "runtime/language/errors.h"

namespace rt {

Color QBColor(int index)
{
    // Blue is the highest byte: entry 1, 0x800000, is dark blue and entry 4, 0x000080, dark red.
    constexpr Color palette[] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                                 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    if (index < 0 || index > 15)
        raise(ErrorNumber::InvalidCall);
    return palette[index];
}

QColor toQColor(Color color)
{
    // The top bit marks a system colour, whose low byte is its index; an index not listed gets the
    // window text colour.
    if (color & 0x80000000u) {
        const QPalette pal = QApplication::palette();
        switch (color & 0xFFu) {
        case 0x01: return pal.color(QPalette::Dark);       // desktop
        case 0x05: return pal.color(QPalette::Base);       // window background
        case 0x06: return pal.color(QPalette::Shadow);     // window frame
        case 0x08: return pal.color(QPalette::WindowText); // window text
        case 0x0F: return pal.color(QPalette::Button);     // button face
        case 0x12: return pal.color(QPalette::ButtonText); // button text
        default: return pal.color(QPalette::WindowText);
        }
    }
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

} // namespace rt
