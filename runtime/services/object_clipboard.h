#pragma once
// Objects on the desktop's clipboard. An object goes there in our own format, link and all, and as
// an image for other programs; another program's image comes back as an embedded object.
#include "runtime/services/ole_object.h"

namespace rt {

void copyToClipboard(const OleObject& object);
bool clipboardHasObject();
// An empty clipboard is run-time error 31007; bad data, the error of decodeObject or fromImage.
OleObject objectOnClipboard();

} // namespace rt
