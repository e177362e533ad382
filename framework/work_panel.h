#pragma once
// The work panel: six labels and seven text boxes that every method lays out for its own
// parameters, counters and results. A panel is a few rows of data; what no row names stays parked.
#include <array>
#include <optional>
#include <vector>

#include "framework/box.h"
#include "runtime/controls/label.h"
#include "runtime/controls/textbox.h"

namespace fw {

// Where a caption stands, from its box's top left corner.
struct CaptionPlace {
    float dx, dy, width;
};

struct PanelRow {
    int box; // 1 for Text1; the caption is the label of the same number, and Label3 for Text7
    Box place;
    std::optional<QString> text{}; // none: the box keeps what it holds
    QString caption{};             // empty: no label
    CaptionPlace captionPlace{};
};

using Panel = std::vector<PanelRow>;

class WorkPanel {
public:
    explicit WorkPanel(rt::Container& window);

    void show(const Panel& rows);
    void parkAll(float top = kParkedTop);
    // Panels stand this far from the places in their rows; the one on show moves along.
    void setOffset(QPointF offset);

    rt::Label& label(int number); // 1 to 6
    rt::TextBox& box(int number); // 1 to 7

    // The Move parameters in Text1 to Text6: left, top, width, height and the two steps.
    void ShowMovePanel(float left = 370, const std::array<int, 6>& values = {10, 10, 100, 100, 10, 10});
    // One counter for each target, at "0".
    void ShowCounterPanel(float top = 200);
    rt::TextBox& counterBox(int target);
    void emptyCounterBoxes();
    // The row, the column and their cell in Text1, Text2 and Text7, which keep their texts.
    void ShowLinkPanel();

    rt::Label Label1, Label2, Label3, Label4, Label5, Label6;
    rt::TextBox Text1, Text2, Text3, Text4, Text5, Text6, Text7;

private:
    QPointF offset_;
};

} // namespace fw
