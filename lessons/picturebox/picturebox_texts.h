/*
 * Declares the explanations that the PictureBox lesson attaches to its methods; each function
 * returns its lines by value, so a caller may change them freely.
 */
#pragma once
#include "framework/texts.h"

namespace lessons::picturebox_texts {

fw::Lines circle();
fw::Lines cls();
fw::Lines line();
fw::Lines linkExecute();
fw::Lines linkPoke();
fw::Lines linkRequest();
fw::Lines linkSend();
fw::Lines oleDrag();
fw::Lines paintPicture();
fw::Lines point();
fw::Lines pSet();
fw::Lines refresh();
fw::Lines scale();
fw::Lines scaleX();
fw::Lines scaleY();
fw::Lines setFocus();
fw::Lines showWhatsThis();
fw::Lines textHeight();
fw::Lines textWidth();
fw::Lines zOrder();

} // namespace lessons::picturebox_texts
