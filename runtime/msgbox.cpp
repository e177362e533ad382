/*
 * Builds each message box as a MessageBoxRequest and hands it to a replaceable presenter function,
 * or to a real modal QMessageBox while that function is empty. Run-time errors are first turned
 * into text and then take the same path, so a presenter that is set receives them too.
 */
#include "msgbox.h"

#include <QMessageBox>

#include "application.h"
#include "errors.h"

namespace rt {
namespace {

MessageBoxPresenter& presenter()
{
    static MessageBoxPresenter p;
    return p;
}

void showReal(const MessageBoxRequest& request)
{
    QMessageBox box;
    box.setWindowTitle(request.title);
    box.setText(request.text);
    box.setStandardButtons(QMessageBox::Ok);
    switch (request.icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    box.exec();
}

} // namespace

void MsgBox(const QString& prompt, MsgIcon icon)
{
    QString text = prompt;
    // Pairs go first: "a\r\nb" becomes one break, while replacing lone returns first would make
    // two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    const MessageBoxRequest request{appTitle(), text, icon};
    if (presenter())
        presenter()(request);
    else
        showReal(request);
}

void showRuntimeError(const RuntimeError& error)
{
    QString text = QStringLiteral("実行時エラー '%1':\n\n%2").arg(int(error.number())).arg(error.message());
    if (!error.detail().isEmpty())
        text += QStringLiteral("\n\n") + error.detail();
    MsgBox(text, MsgIcon::Critical);
}

// Returns the presenter that was set before, so a caller can put it back; an empty one brings back
// the real box.
MessageBoxPresenter setMessageBoxPresenter(MessageBoxPresenter p)
{
    return std::exchange(presenter(), std::move(p));
}

} // namespace rt
