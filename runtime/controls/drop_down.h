#pragma once
// The widget of a control whose list drops down. Its `activated` signal comes once for every
// choice of the learner's and at no other time.
#include <QComboBox>
#include <functional>

namespace rt {

class DropDown : public QComboBox {
public:
    explicit DropDown(QWidget* parent);

    // The edit area lets the learner type, which neither adds an item nor chooses one. It is added
    // only when the box first takes the focus or is asked for it, and then `added` is called. For
    // a box that stays out of sight: the edit area is the costliest part of it.
    void addEditAreaOnFocus(std::function<void(QLineEdit*)> added);
    // The edit area, added now if it was waiting for the focus.
    QLineEdit* editArea();

    void hidePopup() override;
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QLineEdit* addEditArea();

    std::function<void(QLineEdit*)> editAreaAdded_;
    mutable bool sizeHinted_ = false;
};

} // namespace rt
