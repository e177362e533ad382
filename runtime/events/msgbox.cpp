/*
 * Builds a request from the prompt, icon and program title and hands it to the presenter that was
 * set, or else to a real Qt box. Run-time errors become text first and take the same way. Either
 * way the call runs with events let through, so held back changes show before the box does.
 */
#include "runtime/events/msgbox.h"

#include <QGridLayout>
#include <QMessageBox>
#include <utility>

#include "runtime/events/application.h"
#include "runtime/events/display.h"
#include "runtime/language/errors.h"
#include "runtime/language/literals.h"

namespace rt {
namespace {

MessageBoxPresenter& presenter()
{
    static MessageBoxPresenter p;
    return p;
}

// A box is as wide as its text, which under a short text cuts the title short.
void makeRoomForTitle(QMessageBox& box)
{
    constexpr int titleButtonsWidth = 120;
    // A title 200 pixels wide gives 200 * 5 / 4 + 120 = 370 pixels.
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) * 5 / 4 + titleButtonsWidth; // in bold
    // A spacer without height in a new last row, across all columns, widens the box without making
    // it taller.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum), grid->rowCount(), 0, 1, -1);
}

void showReal(const MessageBoxRequest& request)
{
    QMessageBox box;
    box.setWindowTitle(request.title);
    box.setTextFormat(Qt::PlainText);
    box.setText(request.text);
    box.setStandardButtons(QMessageBox::Ok);
    switch (request.icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    makeRoomForTitle(box);
    box.exec();
}

} // namespace

void MsgBox(const QString& prompt, MsgIcon icon)
{
    QString text = prompt;
    // Pairs go first; otherwise "\r\n" would end as two line breaks.
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    const MessageBoxRequest request{appTitle(), text, icon};
    display::whileEventsRun([&] { presenter() ? presenter()(request) : showReal(request); });
}

void showRuntimeError(const RuntimeError& error)
{
    // The message is put in last, so a "%1" inside it stays as it is.
    QString text = u"実行時エラー '%1':\n\n%2"_s.arg(int(error.number())).arg(error.message());
    if (!error.detail().isEmpty())
        text += u"\n\n"_s + error.detail();
    MsgBox(text, MsgIcon::Critical);
}

MessageBoxPresenter setMessageBoxPresenter(MessageBoxPresenter p) { return std::exchange(presenter(), std::move(p)); }

} // namespace rt
