#pragma once

// The screen's pointer: one value, either the default pointer or the
// hourglass, set and cleared as a whole (not a stack: setting the hourglass
// twice and the default once shows the default).
namespace Screen {
enum class MousePointer { Default, Hourglass };
void SetMousePointer(MousePointer pointer);
MousePointer GetMousePointer();
} // namespace Screen

// Shows the hourglass for its lifetime and the default pointer afterwards,
// on every way out of the scope.
class HourglassScope {
public:
    HourglassScope() { Screen::SetMousePointer(Screen::MousePointer::Hourglass); }
    ~HourglassScope() { Screen::SetMousePointer(Screen::MousePointer::Default); }
    HourglassScope(const HourglassScope&) = delete;
    HourglassScope& operator=(const HourglassScope&) = delete;
};
