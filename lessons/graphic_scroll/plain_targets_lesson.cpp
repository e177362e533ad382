/*
 * Handles the four usage options, showing the counter panel for the first two when Refresh is the
 * selected method.
 */
#include "plain_targets_lesson.h"

namespace lessons {

void PlainTargetsLesson::CounterPanelUnderRefresh()
{
    // The method is recognised by its name, so this text must match the listed one exactly.
    if (SelectedMethod() == u"Refresh")
        ShowCounterPanel();
}

void PlainTargetsLesson::Option31_Click()
{
    Option31.setValue(true);
    CounterPanelUnderRefresh();
}

void PlainTargetsLesson::Option32_Click()
{
    Option32.setValue(true);
    CounterPanelUnderRefresh();
}

void PlainTargetsLesson::Option33_Click() { SelectUsageOnly(Option33); }
void PlainTargetsLesson::Option34_Click() { SelectUsageOnly(Option34); }

} // namespace lessons
