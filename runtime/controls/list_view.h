#pragma once
// The widget of a list box: one column of items, at most one of them selected. It reports what the
// learner does and nothing that code does to the items; a report comes when the view is done with
// the event, so its receiver may change the items at will.
#include <QListView>
#include <functional>

namespace rt {

class ListView : public QListView {
public:
    explicit ListView(QWidget* parent);

    // An item was clicked, reached with a key, or confirmed with Space or Enter.
    std::function<void()> chosen;
    // An item was double-clicked. While this is not set, the second click is one more choice.
    std::function<void(int position)> opened;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) override;

private:
    QModelIndex itemUnder(const QMouseEvent& event) const;
    QModelIndex selectedItem() const { return selectedIndexes().value(0); }

    bool pressedOnItem_ = false;
};

} // namespace rt
