#pragma once
// Message boxes: modal, OK only, plain text, the icon the lesson names, the program's title.
#include <QString>
#include <functional>

namespace rt {

class RuntimeError;

enum class MsgIcon { None, Critical, Question, Exclamation, Information };

struct MessageBoxRequest {
    QString title; // the program's title
    QString text;  // line breaks already turned into '\n'
    MsgIcon icon;
};

// Shows the box and waits until it is closed.
void MsgBox(const QString& prompt, MsgIcon icon = MsgIcon::None);

// The run time's error box: the error's number and its message.
void showRuntimeError(const RuntimeError& error);

// Tests and tools replace the real box; returns the previous presenter. Empty restores the
// real one.
using MessageBoxPresenter = std::function<void(const MessageBoxRequest&)>;
MessageBoxPresenter setMessageBoxPresenter(MessageBoxPresenter presenter);

} // namespace rt
