#pragma once

#include <cstdint>
#include <functional>

namespace velmira {

// What can happen to a window. "NC" stands for the frame around the client area.
enum class MessageId : uint32_t {
    Create = 0x0001,
    Destroy = 0x0002,
    Move = 0x0003,
    Size = 0x0005,
    Activate = 0x0006,  // first: the window has the focus; second: it is minimised
    SetFocus = 0x0007,
    SetText = 0x000C,
    Paint = 0x000F,
    Close = 0x0010,
    Quit = 0x0012,  // first: the exit code
    EraseBkGnd = 0x0014,
    SettingChange = 0x001A,
    ActivateApp = 0x001C,  // first: the application has the focus
    SetCursor = 0x0020,
    DrawItem = 0x002B,
    MeasureItem = 0x002C,
    WindowPosChanged = 0x0047,
    Notify = 0x004E,
    ContextMenu = 0x007B,
    NCDestroy = 0x0082,
    NCCalcSize = 0x0083,
    NCHitTest = 0x0084,
    NCPaint = 0x0085,
    NCActivate = 0x0086,
    NCMouseMove = 0x00A0,
    NCLButtonDown = 0x00A1,
    NCLButtonDblClk = 0x00A3,
    NCRButtonDown = 0x00A4,
    KeyDown = 0x0100,
    KeyUp = 0x0101,
    Char = 0x0102,
    SysKeyDown = 0x0104,  // first: the key code
    SysChar = 0x0106,     // first: the character typed with Alt
    Command = 0x0111,
    SysCommand = 0x0112,  // first: a SystemCommand
    Timer = 0x0113,
    HScroll = 0x0114,
    VScroll = 0x0115,
    InitMenuPopup = 0x0117,
    MenuSelect = 0x011F,
    MenuChar = 0x0120,
    CtlColorEdit = 0x0133,
    CtlColorListBox = 0x0134,
    CtlColorBtn = 0x0135,
    CtlColorStatic = 0x0138,
    MouseMove = 0x0200,
    LButtonDown = 0x0201,
    LButtonUp = 0x0202,
    LButtonDblClk = 0x0203,
    RButtonDown = 0x0204,
    RButtonUp = 0x0205,
    RButtonDblClk = 0x0206,
    MouseWheel = 0x020A,  // first: kWheelNotch for each notch away from the player
    EnterSizeMove = 0x0231,
    ExitSizeMove = 0x0232,
    DropFiles = 0x0233,
    Print = 0x0317,

    // The program's own.
    SetDisplayMode = 0x0600,  // first: 1 for full screen, 0 for a window
    ApplyCursor = 0x0601,     // first: a CursorId
    Terminate = 0x0602,       // the system wants the program to end, without a question
};

enum class SystemCommand { Close = 0xF060, ScreenSaver = 0xF140 };

inline constexpr int kWheelNotch = 120;
inline constexpr int kAltKeyCode = 18;

struct WindowMessage {
    MessageId id{};
    int64_t first = 0;
    int64_t second = 0;

    bool operator==(const WindowMessage&) const = default;
};

using MessageResult = int32_t;
using WindowProcedure = std::function<MessageResult(const WindowMessage&)>;

}  // namespace velmira
