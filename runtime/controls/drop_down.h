#pragma once
// The widget of a control whose list drops down. Its `activated` signal comes once for every
// choice of the learner's and at no other time.
#include <QComboBox>

namespace rt {

class DropDown : public QComboBox {
public:
    explicit DropDown(QWidget* parent);

    // Lets the learner type, which neither adds an item nor chooses one.
    QLineEdit* addEditArea();

    void hidePopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace rt
