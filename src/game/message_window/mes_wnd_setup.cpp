#include "game/message_window/mes_wnd_setup.h"

#include <limits>

#include "base/trace.h"

namespace velmira {
namespace {

constexpr ControlItems kControlItems{.hitNo = 10, .pos = 30, .parts = 50, .jumps = 70};

SetupField AtLeast(int& number, int lowest) {
    return {number, lowest, std::numeric_limits<int>::max()};
}

SetupField Time(int& milliseconds) {
    return AtLeast(milliseconds, 0);
}

SetupField Column(int& x) {
    return {x, 0, kScreenWidth - 1};
}

SetupField Row(int& y) {
    return {y, 0, kScreenHeight - 1};
}

}  // namespace

MesWndSetup::MesWndSetup()
    : controls{{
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
      }} {}

void MesWndSetup::Read(CFileJoin& scenarios) {
    TRACE_CALL();
    SetupFile file(scenarios, "MESWND", SetupSection::MessageWindow);
    Rect area = textArea;
    file.ReadControls(controls, kControlItems);
    file.Read({
        {0, {parts}},
        {1, {hitMap}},
        {2, {namePlates}},
        {90, {Time(openTime)}},
        {91, {Time(pageTurnTime)}},
        {92, {Time(autoTime.perCell), Time(autoTime.minimum), Time(autoTime.maximum)}},
        {93, {Time(saveFade)}},
        {94, {Time(loadFade)}},
        {95, {Time(optionsFade)}},
        {96, {Time(askFade)}},
        {97, {Time(leaveFades.out), Time(leaveFades.in), Time(stayInStoryFade)}},
        {98, {Time(quitFade), Time(stayInGameFade)}},
        {110, {Column(area.left), Row(area.top), Column(area.right), Row(area.bottom)}},
        {111, {lineGap}},
        {112, {characterGap}},
        {113, {{characterSize, 1, kScreenHeight}}},
        {114, {position.x, position.y}},
        {115, {{slideDistance, -kScreenHeight, kScreenHeight}}},
        {116, {namePlatePosition.x, namePlatePosition.y}},
        {117, {AtLeast(waitCursorElement, 0), waitCursorPosition.x, waitCursorPosition.y}},
    });
    if (!area.IsEmpty()) textArea = area;
}

}  // namespace velmira
