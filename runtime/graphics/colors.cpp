#include "runtime/graphics/colors.h"

#include <QApplication>
#include <QPalette>

namespace rt {

QColor toQColor(Color color)
{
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
