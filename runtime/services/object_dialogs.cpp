/*
 * Builds two small modal dialogs from one column of widgets, runs them and turns the state of
 * their buttons into a value. Each function makes a ColumnDialog on the stack, adds its rows in
 * the order they appear, then calls ask, which puts the buttons underneath and waits. The widgets
 * belong to the dialog, so they are read before the function returns. Cancelling gives an empty
 * optional.
 */
#include "runtime/services/object_dialogs.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include "runtime/events/display.h"
#include "runtime/language/paths.h"

namespace rt {
namespace {

// A column of rows over "OK" and "キャンセル".
class ColumnDialog : public QDialog {
public:
    ColumnDialog(QWidget* owner, const QString& title) : QDialog(owner->window())
    {
        setWindowTitle(title);
        setMinimumWidth(340);
    }

    // The layout hands the widget to the dialog, which deletes it; the returned pointer is valid
    // as long as the dialog is.
    template <class Widget, class... Arguments>
    Widget* add(const Arguments&... arguments)
    {
        auto* widget = new Widget(arguments...);
        column_->addWidget(widget);
        return widget;
    }

    // The list holds one class, so callers don't read the selection. A double click on it counts
    // as "OK".
    QListWidget* addClassList(const QString& caption)
    {
        add<QLabel>(caption);
        auto* list = add<QListWidget>();
        list->addItem(kPaintClassTitle);
        list->setCurrentRow(0);
        list->setFixedHeight(60);
        connect(list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
        return list;
    }

    // Whether it was closed with "OK".
    bool ask()
    {
        // Added at this point, the buttons come below the rows; a second call of ask would add a
        // second set.
        auto* buttons = add<QDialogButtonBox>();
        buttons->addButton(u"OK"_s, QDialogButtonBox::AcceptRole);
        buttons->addButton(u"キャンセル"_s, QDialogButtonBox::RejectRole);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        display::whileEventsRun([this] { exec(); });
        return result() == Accepted;
    }

private:
    QVBoxLayout* column_ = new QVBoxLayout(this);
};

} // namespace

std::optional<Insertion> askWhatToInsert(QWidget* owner)
{
    ColumnDialog dialog(owner, u"オブジェクトの挿入"_s);
    auto* createNew = dialog.add<QRadioButton>(u"新規作成"_s);
    auto* classes = dialog.addClassList(u"オブジェクトの種類:"_s);
    dialog.add<QRadioButton>(u"ファイルから作成"_s);
    // In place of a file dialog, which would show this machine's folders and not drive C:.
    auto* file = dialog.add<QComboBox>();
    file->setEditable(true);
    file->setInsertPolicy(QComboBox::NoInsert);
    file->setAccessibleName(u"ファイル"_s);
    file->addItems(filesEndingIn(u".bmp"_s));
    auto* link = dialog.add<QCheckBox>(u"リンク"_s);

    QObject::connect(createNew, &QRadioButton::toggled, &dialog, [=](bool isNew) {
        classes->setEnabled(isNew);
        file->setDisabled(isNew);
        link->setDisabled(isNew);
    });
    // Comes after the connect, so that the toggle it sets off disables the file box and the link
    // box at the start.
    createNew->setChecked(true);

    if (!dialog.ask())
        return std::nullopt;
    // Both radio buttons have the same parent and so exclude each other: if this one is off, the
    // file one is on.
    if (createNew->isChecked())
        return Insertion{Insertion::New, {}};
    return Insertion{link->isChecked() ? Insertion::LinkFile : Insertion::EmbedFile, file->currentText()};
}

std::optional<OleObject> askHowToPaste(QWidget* owner, const OleObject& offered)
{
    ColumnDialog dialog(owner, u"形式を選択して貼り付け"_s);
    auto* source = dialog.add<QLabel>();
    // Without this the label would guess the format, and a path that looks like markup could show
    // as rich text.
    source->setTextFormat(Qt::PlainText);
    // Anyone can put a path of any length on the clipboard.
    const QString path = source->fontMetrics().elidedText(offered.source.simplified(), Qt::ElideMiddle, 400);
    source->setText(u"リンク元: "_s + (offered.isLink() ? path : u"なし"_s));
    dialog.add<QRadioButton>(u"貼り付け"_s)->setChecked(true);
    auto* asLink = dialog.add<QRadioButton>(u"リンク貼り付け"_s);
    // A disabled button can't be chosen, so the link answer is given only for an object that is a
    // link.
    asLink->setEnabled(offered.isLink());
    dialog.addClassList(u"貼り付ける形式:"_s);

    if (!dialog.ask())
        return std::nullopt;
    return asLink->isChecked() ? offered : offered.embedded();
}

} // namespace rt
