/*
 * Shows an animated cursor with two frames of one colour each, and reads the cursor back from a
 * virtual display to see which frame is up.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "authoring/cursor_writer.h"
#include "platform/sdl/sdl_desktop.h"
#include "play/real/virtual_display.h"

namespace velmira {
namespace {

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;

Bytes Square(uint32_t colour) {
    constexpr int kSide = 16;
    // The hot spot is the middle, at 8,8.
    return authoring::WriteCursor(
        {{kSide, kSide}, {kSide / 2, kSide / 2}, std::vector<uint32_t>(kSide * kSide, colour)});
}

// SDL has no animated cursors, so the backend switches the frames, also while the frame loop waits.
TEST(SdlCursorTest, AnAnimatedCursorChangesItsFrameDuringTheWaitForTheNextFrame) {
    VirtualDisplay display;
    // Has to be set before the backend is made, so that SDL connects to this display.
    setenv("DISPLAY", display.Name().c_str(), 1);
    SdlDesktop backend("TEST");
    Desktop& desktop = backend.interfaces();
    ASSERT_TRUE(desktop.window.Create(
        {.title = "Cursor", .clientSize = {kScreenWidth, kScreenHeight}}, nullptr));
    desktop.window.Show();
    std::optional<Rect> window;
    ASSERT_TRUE(Eventually([&] { return (window = display.FindWindow("Cursor")).has_value(); }));
    // The X server shows a window's cursor only while the pointer is over that window.
    display.MovePointer({(window->left + window->right) / 2, (window->top + window->bottom) / 2});

    // Red for a second, then green for ten.
    const TempFolder folder;
    // Rates count sixtieths of a second, so 60 is one second and 600 is ten.
    folder.Write("RUN.ANI", authoring::WriteAnimatedCursor(
                                {.frames = {Square(kRed), Square(kGreen)}, .rates = {60, 600}}));
    const CursorId cursor = desktop.cursors.LoadFile(folder / "RUN.ANI");
    ASSERT_NE(cursor, CursorId::None);
    desktop.cursors.Show(cursor);
    const auto shows = [&](uint32_t colour) {
        return Eventually([&] { return display.Cursor().pixels.at(0) == colour; });
    };
    EXPECT_TRUE(shows(kRed));

    // The check below only watches the display, so the change of frame has to come from these
    // waits. Green lasts long enough not to turn red again meanwhile.
    for (int frame = 0; frame < 40; ++frame) desktop.messages.Wait(30);
    EXPECT_TRUE(shows(kGreen));
}

}  // namespace
}  // namespace velmira
