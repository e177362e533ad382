#pragma once
// How labels and buttons draw their captions.
//
// The lessons' places are fractions of the screen, or twips measured for a narrower font, while
// our font has one size. So a caption is fitted to its control: slightly too wide, it is narrowed;
// wider still, it wraps if the control has the height, and is narrowed further if not. Only what
// could no longer be read that way is cut off.

class QStyle;

namespace rt {

// The classic style with that fitting; it lives as long as the application.
QStyle* captionStyle();

} // namespace rt
