#pragma once
// An Image: a picture on its form with no border and no background of its own. Stretch is
// off: the picture is drawn at its own size from the control's top left corner and whatever
// lies beyond the control's area is cut off; where the picture does not reach, the form
// shows through. An Image takes its own clicks (they are not the form's) and never takes the
// focus.
#include "runtime/controls/control.h"
#include "runtime/graphics/picture.h"

namespace rt {

class Image : public Control {
public:
    Image(Container& parent, const QString& name, int index = -1);

    const rt::Picture& Picture() const { return picture_; }
    void setPicture(const rt::Picture& picture);

    // An Image can't have the focus: SetFocus is run-time error 438, as on a control that
    // lacks the method.
    void SetFocus() override;

private:
    rt::Picture picture_;
};

} // namespace rt
