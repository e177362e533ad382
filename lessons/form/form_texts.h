/*
 * Declares functions without parameters that each give back lines of explanation text for one
 * method. The factories in window_methods.cpp call theirs while building a fw::Method and store
 * the result as its explanation.
 */
#pragma once
// The explanations of the Form lesson's methods.
#include "framework/texts.h"

namespace lessons::form {

fw::Lines circleText();
fw::Lines clsText();
fw::Lines hideText();
fw::Lines lineText();
fw::Lines moveText();
fw::Lines oleDragText();
fw::Lines paintPictureText();
fw::Lines pointText();
fw::Lines popupMenuText();
fw::Lines printFormText();
fw::Lines pSetText();
fw::Lines refreshText();
fw::Lines scaleText();
fw::Lines scaleXText();
fw::Lines scaleYText();
fw::Lines setFocusText();
fw::Lines showText();
fw::Lines textHeightText();
fw::Lines textWidthText();
fw::Lines whatsThisModeText();
fw::Lines zOrderText();

} // namespace lessons::form
