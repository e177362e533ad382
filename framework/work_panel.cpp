/*
 * Lays out one shared set of six labels and seven text boxes from rows of data: a row places a
 * box, may fill it, and may place a caption next to it. The places in the rows leave out the
 * offset, which show() adds and setOffset() passes on to the controls already placed. show()
 * touches just the controls its rows name, so what an earlier panel put up stays until parkAll()
 * moves it away.
 */
#include "framework/work_panel.h"

#include <utility>

#include "framework/colours.h"
#include "runtime/language/numbers.h"

namespace fw {

WorkPanel::WorkPanel(rt::Container& window)
    : Label1(window, u"Label1"_s), Label2(window, u"Label2"_s), Label3(window, u"Label3"_s),
      Label4(window, u"Label4"_s), Label5(window, u"Label5"_s), Label6(window, u"Label6"_s),
      Text1(window, u"Text1"_s, -1, true), Text2(window, u"Text2"_s), Text3(window, u"Text3"_s),
      Text4(window, u"Text4"_s), Text5(window, u"Text5"_s), Text6(window, u"Text6"_s),
      Text7(window, u"Text7"_s, -1, true)
{
    for (int n = 1; n <= 6; ++n) {
        label(n).setBackColor(kWindowColour);
        label(n).setForeColor(kCaptionColour);
    }
}

rt::Label& WorkPanel::label(int number)
{
    // Numbers count from 1. at() throws std::out_of_range for a wrong one, even for 0, which turns
    // into a huge index.
    return *std::array{&Label1, &Label2, &Label3, &Label4, &Label5, &Label6}.at(number - 1);
}

rt::TextBox& WorkPanel::box(int number)
{
    return *std::array{&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7}.at(number - 1);
}

void WorkPanel::show(const Panel& rows)
{
    for (const PanelRow& row : rows) {
        const float left = row.place.left + float(offset_.x()), top = row.place.top + float(offset_.y());
        place(box(row.box), {left, top, row.place.width, row.place.height});
        if (row.text)
            box(row.box).setText(*row.text);
        if (row.caption.isEmpty())
            continue;
        // Label3 serves both Text3 and Text7, so a panel can caption one of the two; with both,
        // the later row would win.
        rt::Label& caption = label(row.box == 7 ? 3 : row.box);
        const CaptionPlace& at = row.captionPlace;
        place(caption, {left + at.dx, top + at.dy, at.width, 20});
        caption.setCaption(row.caption);
        // A caption beside its box whose end lies beneath the box is fitted into the part left in sight.
        const bool underBox = at.dx < 0 && at.dx + at.width > 0 && at.dy > -20 && at.dy < row.place.height;
        // A caption at {-100, 3, 110} beside a box 20 high ends 10 under the box, so its room is
        // the 100 to the left. A caption above, with dx 0, gets nullopt in place of any room an
        // earlier panel gave the label.
        caption.setCaptionRoom(underBox ? std::optional(-at.dx) : std::nullopt);
    }
}

void WorkPanel::setOffset(QPointF offset)
{
    // exchange() stores the new offset and returns the old one, so the controls move by the
    // difference alone: from 4 to 10 they go 6 further.
    const QPointF step = offset - std::exchange(offset_, offset);
    const auto shift = [step](rt::Control& c) { c.Move(c.Left() + float(step.x()), c.Top() + float(step.y())); };
    // Parked controls shift too, as nothing records which ones are on show.
    for (int n = 1; n <= 6; ++n)
        shift(label(n));
    for (int n = 1; n <= 7; ++n)
        shift(box(n));
}

void WorkPanel::parkAll(float top)
{
    for (int n = 1; n <= 6; ++n)
        park(label(n), top);
    for (int n = 1; n <= 7; ++n)
        park(box(n), top);
}

void WorkPanel::ShowMovePanel(float left, const std::array<int, 6>& values)
{
    const QString captions[] = {u"left"_s, u"top"_s, u"width"_s, u"height"_s, u"X 増加分"_s, u"Y 増加分"_s};
    Panel rows;
    // Boxes 40 wide stand 45 apart: from left 370 they start at 370, 415 and so on up to 595.
    for (int i = 0; i < 6; ++i)
        rows.push_back({i + 1, {left + 45 * float(i), 122, 40, 20}, rt::Text(values[i]), captions[i], {0, -12, 40}});
    show(rows);
}

void WorkPanel::ShowCounterPanel(float top)
{
    constexpr CaptionPlace above{0, -15, 60};
    show({
        {1, {370, top, 60, 20}, u"0"_s, u"Count10="_s, above},
        {2, {460, top, 60, 20}, u"0"_s, u"Count20(0)="_s, above},
        {7, {550, top, 60, 20}, u"0"_s, u"Count20(1)="_s, above},
    });
}

// Targets 0, 1 and 2 use the boxes that ShowCounterPanel() lays out, hence Text7 and not Text3 for
// the last.
rt::TextBox& WorkPanel::counterBox(int target) { return *std::array{&Text1, &Text2, &Text7}.at(target); }

void WorkPanel::emptyCounterBoxes()
{
    for (int t = 0; t < 3; ++t)
        counterBox(t).setText({});
}

void WorkPanel::ShowLinkPanel()
{
    constexpr CaptionPlace above{0, -15, 60};
    show({
        {1, {370, 200, 60, 20}, {}, u"Ry="_s, above},
        {2, {460, 200, 60, 20}, {}, u"Cx="_s, above},
        {7, {550, 200, 60, 20}, {}, u"RyCxの値="_s, above},
    });
}

} // namespace fw
