#pragma once
// The items of a list control, and the model that its widget shows. An item is kept exactly as
// given and shown as one line of plain text.
#include <QAbstractListModel>
#include <QStringList>

namespace rt {

class ItemList : public QAbstractListModel {
public:
    const QStringList& texts() const { return texts_; }

    // A position outside the list is error 5; an item may be inserted just after the last.
    void insert(int position, const QString& text);
    void remove(int position);
    // Replaces all items in one step, however many they are.
    void assign(QStringList texts);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QStringList texts_;
};

} // namespace rt
