/*
 * Fills the message window's settings with defaults and lays the scenario file's values over them.
 * The constructor gives each control its place and picture parts; Read then takes the control
 * items first and the other items from a table that ties each number to its fields. The small
 * helpers attach the allowed range to a field, and fields listed without one carry no range here.
 */
#include "game/message_window/mes_wnd_setup.h"

#include <limits>

#include "base/trace.h"

namespace velmira {
namespace {

SetupField AtLeast(int& number, int lowest) {
    return {number, lowest, std::numeric_limits<int>::max()};
}

SetupField Time(int& milliseconds) {
    return AtLeast(milliseconds, 0);
}

// The last column is allowed but not the width itself, because the text area's right edge is
// inclusive.
SetupField Column(int& x) {
    return {x, 0, kScreenWidth - 1};
}

SetupField Row(int& y) {
    return {y, 0, kScreenHeight - 1};
}

}  // namespace

// A button added to the enum, or an item number moved, stops the build here if the control items
// no longer fit below OpenTime.
static_assert(MesWndSetup::kControlItems.Fit(MesWndSetup::ButtonCount,
                                             MesWndSetup::Item::OpenTime));

// One default for each control.
MesWndSetup::MesWndSetup()
    : controls(std::to_array<ControlSetup>({
          {Voice, {180, 429}, PartsFrom(2)},
          {BacklogPrevious, {640, 441}, PartsFrom(7)},
          {BacklogNext, {666, 441}, PartsFrom(12)},
          {QuickSave, {701, 451}, PartsFrom(17)},
          {QuickLoad, {749, 451}, PartsFrom(22)},
          {Save, {701, 472}, PartsFrom(27)},
          {Load, {701, 482}, PartsFrom(27)},
          {Skip, {701, 493}, PartsFrom(32), PartsFrom(37)},
          {Auto, {701, 514}, PartsFrom(42), PartsFrom(47)},
          {Options, {701, 535}, PartsFrom(52)},
          {ToTitle, {701, 556}, PartsFrom(57)},
          {Exit, {701, 577}, PartsFrom(62)},
      })) {}

void MesWndSetup::Read(CFileJoin& scenarios) {
    TRACE_CALL();
    SetupFile file(scenarios, "MESWND", SetupSection::MessageWindow);
    // Read into a copy, since four edges that are each in range can still enclose nothing, such as
    // left 600 with right 100. The earlier area then stays.
    Rect area = textArea;
    file.ReadControls(controls, kControlItems);
    file.Read({
        {Item::Parts, {parts}},
        {Item::HitMap, {hitMap}},
        {Item::NamePlates, {namePlates}},
        {Item::OpenTime, {Time(openTime)}},
        {Item::PageTurnTime, {Time(pageTurnTime)}},
        {Item::AutoTime, {Time(autoTime.perCell), Time(autoTime.minimum), Time(autoTime.maximum)}},
        {Item::SaveFade, {Time(saveFade)}},
        {Item::LoadFade, {Time(loadFade)}},
        {Item::OptionsFade, {Time(optionsFade)}},
        {Item::AskFade, {Time(askFade)}},
        {Item::LeaveFades, {Time(leaveFades.out), Time(leaveFades.in), Time(stayInStoryFade)}},
        {Item::QuitFades, {Time(quitFade), Time(stayInGameFade)}},
        {Item::TextArea, {Column(area.left), Row(area.top), Column(area.right), Row(area.bottom)}},
        {Item::LineGap, {lineGap}},
        {Item::CharacterGap, {characterGap}},
        {Item::CharacterSize, {{characterSize, 1, kScreenHeight}}},
        {Item::Position, {position.x, position.y}},
        {Item::SlideDistance, {{slideDistance, -kScreenHeight, kScreenHeight}}},
        {Item::NamePlatePosition, {namePlatePosition.x, namePlatePosition.y}},
        {Item::WaitCursor,
         {AtLeast(waitCursorElement, 0), waitCursorPosition.x, waitCursorPosition.y}},
    });
    if (!area.IsEmpty()) textArea = area;
}

}  // namespace velmira
