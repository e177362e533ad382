/*
 * Stores the texts of a list and serves them to Qt views as a flat model. Changes are bracketed by
 * the model's begin and end calls, which keep attached views in step, and line breaks are replaced
 * only on the way out, in data.
 */
#include "runtime/controls/item_list.h"

#include "runtime/language/errors.h"
#include "runtime/language/literals.h"

namespace rt {
namespace {

QString oneLine(QString text)
{
    // The pair goes first so that it becomes one space, not two.
    text.replace(u"\r\n"_s, u" "_s);
    for (const char16_t lineEnd : {u'\r', u'\n', u'\u2028', u'\u2029'})
        text.replace(lineEnd, u' ');
    return text;
}

} // namespace

void ItemList::insert(int position, const QString& text)
{
    // With 3 items, positions 0 to 3 pass here, but only 0 to 2 in remove.
    if (position < 0 || position > rowCount())
        raise(ErrorNumber::InvalidCall);
    beginInsertRows({}, position, position);
    texts_.insert(position, text);
    endInsertRows();
}

void ItemList::remove(int position)
{
    if (position < 0 || position >= rowCount())
        raise(ErrorNumber::InvalidCall);
    beginRemoveRows({}, position, position);
    texts_.removeAt(position);
    endRemoveRows();
}

void ItemList::assign(QStringList texts)
{
    beginResetModel();
    texts_ = std::move(texts);
    endResetModel();
}

int ItemList::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(texts_.size()); }

QVariant ItemList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return oneLine(texts_.at(index.row()));
}

} // namespace rt
