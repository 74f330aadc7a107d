#pragma once

#include <array>

#include "base/geometry.h"

// Where everything on the sample title's screens is, in screen pixels.
namespace velmira::sample::layout {

constexpr Rect Area(int x, int y, int width, int height) {
    return {x, y, x + width, y + height};
}

constexpr Point Centre(const Rect& area) {
    return {area.left + area.Width() / 2, area.top + area.Height() / 2};
}

namespace title {
inline constexpr Rect kLogo = Area(30, 36, 480, 190);
constexpr Rect MenuRow(int row) {
    return Area(70, 394 + row * 38, 190, 36);
}
inline constexpr Rect kStart = MenuRow(0);
inline constexpr Rect kLoad = MenuRow(1);
inline constexpr Rect kOptions = MenuRow(2);
inline constexpr Rect kExtras = MenuRow(3);
inline constexpr Rect kQuit = MenuRow(4);
// The engine fixes these two positions.
inline constexpr Rect kHomePage = Area(630, 445, 130, 34);
inline constexpr Rect kSupport = Area(630, 495, 130, 34);
}  // namespace title

namespace confirm {
inline constexpr Rect kCard = Area(190, 196, 420, 190);
inline constexpr Rect kYes = Area(258, 316, 130, 40);
inline constexpr Rect kNo = Area(412, 316, 130, 40);
}  // namespace confirm

// The card on which the options, the save slots and the extras lie. It covers the message window.
inline constexpr Rect kMenuCard = Area(20, 10, 760, 580);
inline constexpr int kHeadingMiddle = 50;
constexpr Rect InHeading(int x) {
    return Area(x, kHeadingMiddle - 17, 120, 34);
}
constexpr Rect InFooter(int x, int width) {
    return Area(x, 535, width, 36);
}
inline constexpr Rect kBack = InFooter(630, 120);

namespace options {
constexpr Rect Switch(int column, int y) {
    return Area(438 + column * 104, y, 96, 32);
}
constexpr Rect Slider(int x, int y) {
    return Area(x, y, 304, 28);
}
inline constexpr Rect kWindowed = Area(58, 142, 148, 32);
inline constexpr Rect kFullScreen = Area(214, 142, 148, 32);
inline constexpr Rect kSkipRead = Area(58, 242, 148, 32);
inline constexpr Rect kSkipAll = Area(214, 242, 148, 32);
inline constexpr Rect kTextSpeed = Slider(58, 342);
inline constexpr Rect kAutoSpeed = Slider(58, 442);
inline constexpr Rect kMusicOn = Switch(0, 142);
inline constexpr Rect kMusicOff = Switch(1, 142);
inline constexpr Rect kMusicVolume = Slider(438, 184);
inline constexpr Rect kEffectsOn = Switch(0, 271);
inline constexpr Rect kEffectsOff = Switch(1, 271);
inline constexpr Rect kEffectsTest = Switch(2, 271);
inline constexpr Rect kEffectsVolume = Slider(438, 313);
inline constexpr Rect kVoicesOn = Switch(0, 400);
inline constexpr Rect kVoicesOff = Switch(1, 400);
inline constexpr Rect kVoicesTest = Switch(2, 400);
inline constexpr Rect kVoicesVolume = Slider(438, 442);
inline constexpr Rect kOk = InFooter(498, 120);
inline constexpr Rect kCancel = kBack;
}  // namespace options

namespace saves {
inline constexpr int kPages = 5;
inline constexpr int kSlotsPerPage = 6;
constexpr Rect Page(int page) {
    return InFooter(50 + page * 52, 44);
}
// Slots run down the left column first. Slot 0 of the first page is the quick save.
constexpr Rect Slot(int slot) {
    return Area(42 + slot / 3 * 362, 96 + slot % 3 * 140, 354, 132);
}
// Inside a slot.
inline constexpr Rect kThumbnail = Area(6, 6, 160, 120);
}  // namespace saves

namespace extras {
inline constexpr int kThumbnailsPerPage = 6;
constexpr Rect Thumbnail(int index) {
    return Area(50 + index % 3 * 240, 100 + index / 3 * 208, 220, 198);
}
constexpr Rect Group(int group) {
    return InHeading(340 + group * 128);
}
inline constexpr Rect kSwitchMode = InHeading(630);
constexpr Rect MusicButton(int index) {
    return InFooter(50 + index * 50, 44);
}
inline constexpr Rect kPreviousTune = MusicButton(0);
inline constexpr Rect kPlay = MusicButton(1);
inline constexpr Rect kStop = MusicButton(2);
inline constexpr Rect kNextTune = MusicButton(3);
inline constexpr Rect kTuneName = InFooter(262, 340);
}  // namespace extras

namespace window {
inline constexpr Rect kFrame = Area(20, 440, 760, 150);
inline constexpr Rect kNamePlate = Area(44, 416, 120, 34);
inline constexpr Rect kWaitCursor = Area(734, 518, 24, 24);

inline constexpr int kLetterSize = 22;
inline constexpr int kLineGap = 8;
// In half-width letters.
inline constexpr int kColumns = 60;
inline constexpr int kLines = 3;
inline constexpr int kColumnWidth = kLetterSize / 2;
inline constexpr int kLineHeight = kLetterSize + kLineGap;
inline constexpr Rect kText = Area(60, 462, (kColumns * kColumnWidth), (kLines * kLineHeight));

// The buttons stand in four groups, with a divider in each gap.
inline constexpr int kGroupGap = 20;
constexpr Rect After(const Rect& previous, int width, int gap = 0) {
    return Area(previous.right + gap, previous.top, width, previous.Height());
}
inline constexpr Rect kReplayVoice = Area(40, 560, 54, 24);
inline constexpr Rect kOlder = After(kReplayVoice, 56);
inline constexpr Rect kNewer = After(kOlder, 56);
inline constexpr Rect kQuickSave = After(kNewer, 62, kGroupGap);
inline constexpr Rect kQuickLoad = After(kQuickSave, 64);
inline constexpr Rect kSave = After(kQuickLoad, 50);
inline constexpr Rect kLoad = After(kSave, 50);
inline constexpr Rect kSkip = After(kLoad, 50, kGroupGap);
inline constexpr Rect kAuto = After(kSkip, 50);
inline constexpr Rect kOptions = After(kAuto, 68, kGroupGap);
inline constexpr Rect kTitle = After(kOptions, 50);
inline constexpr Rect kQuit = After(kTitle, 50);
}  // namespace window

// The two answers to a question, over the scene just above the message window: while they wait,
// the backlog may fill the window's text with an earlier page and show its name plate.
constexpr Rect Answer(int index) {
    constexpr int kHeight = 40;
    constexpr int kAbovePlate = 10;
    return Area(60 + index * 348, window::kNamePlate.top - kAbovePlate - kHeight, 332, kHeight);
}

// The two cards of the choice that decides the ending.
inline constexpr std::array kFateCards{Area(70, 170, 310, 300), Area(420, 170, 310, 300)};

}  // namespace velmira::sample::layout
