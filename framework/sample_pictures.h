#pragma once
// The pictures that a lesson loads into its controls at start-up.
#include <exception>
#include <initializer_list>
#include <utility>

#include "runtime/graphics/picture.h"
#include "runtime/language/errors.h"

namespace fw {

// Each path passes through the lesson's `PicturePath`. A picture that can't be loaded costs only
// its own control; the first such error is raised at the end.
template <class Control>
void loadPictures(QString& PicturePath, std::initializer_list<std::pair<Control*, QString>> pictures)
{
    std::exception_ptr firstError;
    for (const auto& [control, path] : pictures) {
        PicturePath = path;
        try {
            control->setPicture(rt::LoadPicture(PicturePath));
        } catch (const rt::RuntimeError&) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

} // namespace fw
