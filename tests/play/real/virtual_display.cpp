/*
 * Starts an X server as a child process and plays the person in front of it, looking at its screen
 * and working its keyboard and mouse. The constructor waits for the server to report its display
 * number, then opens the one connection that the queries and the input methods share. Windows are
 * looked up by title on each call, so no handle is kept that could go stale. Input is injected
 * through XTest and followed by XSync, so the server has processed it when the method returns.
 */
#include "play/real/virtual_display.h"

#include <fmt/format.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <span>
#include <stdexcept>

// These come last, because their macros clash with ordinary names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/scrnsaver.h>
#include <X11/keysym.h>

namespace velmira {
namespace {

const std::map<Key, KeySym> kKeySymbols = {
    {Key::Enter, XK_Return},
    {Key::Escape, XK_Escape},
    {Key::Ctrl, XK_Control_L},
    {Key::Space, XK_space},
    {Key::Tab, XK_Tab},
    {Key::Up, XK_Up},
    {Key::Down, XK_Down},
    {Key::Left, XK_Left},
    {Key::Right, XK_Right},
    {Key::PageUp, XK_Page_Up},
    {Key::PageDown, XK_Page_Down},
    {Key::Z, XK_z},
    {Key::X, XK_x},
    {Key::LeftAlt, XK_Alt_L},
    {Key::RightAlt, XK_Alt_R},
    {Key::Shift, XK_Shift_L},
};

// The server picks a free display, and prints its number once it takes connections.
ChildProcess::Launch ServerIn(const TempFolder& folder) {
    // With `-displayfd 1` the number goes to standard output, and so into the file `number` that
    // the constructor polls. kSize makes the screen argument "1280x960x24".
    const auto [width, height] = VirtualDisplay::kSize;
    return {.command = {"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-wr", "-screen", "0",
                        fmt::format("{}x{}x24", width, height)},
            .folder = folder.Root(),
            .outputFile = folder / "number",
            .errorFile = folder / "log"};
}

// Only the whole title matches. XFetchName returns zero for a window without a name, and the &&
// then keeps the null pointer from being compared.
bool HasTitle(Display* display, Window window, std::string_view title) {
    char* name = nullptr;
    const bool matches = XFetchName(display, window, &name) && name == title;
    XFree(name);
    return matches;
}

// The visible top-level window of that title, or none.
Window FindVisible(Display* display, std::string_view title, XWindowAttributes& is) {
    Window ignored = 0;
    Window* windows = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &ignored, &ignored, &windows, &count);

    Window found = None;
    for (const Window window : std::span(windows, count)) {
        // Testing `found` first ends the queries after a match, so `is` keeps the attributes of
        // the window that is returned. Without a match it may hold those of another window, so
        // callers must check the result before they use it.
        if (!found && XGetWindowAttributes(display, window, &is) && is.map_state == IsViewable &&
            HasTitle(display, window, title)) {
            found = window;
        }
    }
    XFree(windows);
    return found;
}

}  // namespace

// Owns the Xlib connection. If it can't be opened, the constructor throws and the destructor
// doesn't run, so XCloseDisplay never gets a null display.
struct VirtualDisplay::Connection {
    explicit Connection(const std::string& name) : display(XOpenDisplay(name.c_str())) {
        if (!display) throw std::runtime_error("cannot open display " + name);
        // A window may go while we look at it, which would otherwise end the test.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    ~Connection() { XCloseDisplay(display); }

    Display* display;
};

VirtualDisplay::VirtualDisplay() : mServer(ServerIn(mFolder)) {
    std::string number;
    // The newline shows that the number is complete: a poll that comes early could read "9" of
    // "99\n".
    const auto isReady = [&] { return (number = mFolder.ReadText("number")).ends_with('\n'); };
    // An exit of the server also ends the wait, so a failed start needn't use up the whole time.
    // Asking isReady again tells that case, and a timeout, from success.
    if (!Eventually([&] { return isReady() || mServer.ExitCode(); }) || !isReady()) {
        throw std::runtime_error("Xvfb didn't start: " + mFolder.ReadText("log"));
    }
    // std::stoi stops at the newline, so "99\n" becomes ":99".
    mName = fmt::format(":{}", std::stoi(number));
    mpConnection = std::make_unique<Connection>(mName);
}

// Defined here because unique_ptr needs the complete Connection to delete it. Members go in
// reverse order: the connection closes before the server's process object and the folder are
// destroyed.
VirtualDisplay::~VirtualDisplay() = default;

std::optional<Rect> VirtualDisplay::FindWindow(std::string_view title) const {
    XWindowAttributes is{};
    if (!FindVisible(mpConnection->display, title, is)) return std::nullopt;
    // X gives the position relative to the parent, which is the root window here, so these are
    // screen positions. A window at x = 100 that is 640 wide has 740 as its right edge, one past
    // its last column.
    return Rect{is.x, is.y, is.x + is.width, is.y + is.height};
}

std::string VirtualDisplay::WindowClass(std::string_view title) const {
    Display* display = mpConnection->display;
    XWindowAttributes is{};
    const Window window = FindVisible(display, title, is);
    XClassHint hint{};
    if (!window || !XGetClassHint(display, window, &hint)) return {};
    // Copied before the frees below, since Xlib allocates both strings of the hint and leaves them
    // to the caller.
    std::string name = hint.res_class ? hint.res_class : "";
    XFree(hint.res_name);
    XFree(hint.res_class);
    return name;
}

std::unique_ptr<CDIBImage> VirtualDisplay::Capture(const Rect& area) const {
    Display* display = mpConnection->display;
    XImage* shot = XGetImage(display, DefaultRootWindow(display), area.left, area.top, area.Width(),
                             area.Height(), AllPlanes, ZPixmap);
    // An area that reaches off the screen is an X error. The handler in Connection swallows it,
    // and it shows up here as a null image.
    if (!shot) throw std::runtime_error("cannot capture the screen");
    auto picture = std::make_unique<CDIBImage>();
    picture->Create(area.Width(), area.Height());
    // One copy for all rows, so both images must have the same row length and pixel layout. The
    // fourth byte of a 24-bit pixel carries no colour, hence the alpha that is filled in next.
    std::memcpy(picture->Pixels().data(), shot->data, picture->ByteSize());
    picture->FillAlpha(255);
    XDestroyImage(shot);
    return picture;
}

CursorImage VirtualDisplay::Cursor() const {
    Display* display = mpConnection->display;
    int version = 1;
    int minor = 0;
    // XFixes requires a client to negotiate the version before its other requests.
    XFixesQueryVersion(display, &version, &minor);
    XFixesCursorImage* shown = XFixesGetCursorImage(display);
    if (!shown) throw std::runtime_error("cannot see the cursor");
    CursorImage cursor{{shown->width, shown->height}, {shown->xhot, shown->yhot}, {}};
    for (const unsigned long pixel :
         std::span(shown->pixels, size_t{shown->width} * shown->height)) {
        // Xlib hands each 32-bit ARGB pixel over in an unsigned long, which has 64 bits on 64-bit
        // Linux, so the pixels are narrowed one by one instead of copied as a block.
        cursor.pixels.push_back(static_cast<uint32_t>(pixel));
    }
    XFree(shown);
    return cursor;
}

void VirtualDisplay::SetKey(Key key, bool down) {
    Display* display = mpConnection->display;
    if (IsMouseButton(key)) {
        XTestFakeButtonEvent(display, key == Key::LeftButton ? Button1 : Button3, down,
                             CurrentTime);
    } else {
        // XTest takes key codes, which depend on the server's keyboard map, so the symbol is
        // translated on each call. A key that isn't in kKeySymbols makes at() throw.
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, kKeySymbols.at(key)), down,
                          CurrentTime);
    }
    XSync(display, False);
}

void VirtualDisplay::MovePointer(Point position) {
    XTestFakeMotionEvent(mpConnection->display, 0, position.x, position.y, CurrentTime);
    XSync(mpConnection->display, False);
}

void VirtualDisplay::TurnWheel(int notchesAway) {
    for (int notch = 0; notch < std::abs(notchesAway); ++notch) {
        // X has no wheel events in its core protocol: a notch is a press and release of button 4
        // or 5. For -2 this sends button 5 down, up, down, up, and for 0 nothing.
        for (const bool down : {true, false}) {
            XTestFakeButtonEvent(mpConnection->display, notchesAway > 0 ? Button4 : Button5, down,
                                 CurrentTime);
        }
    }
    XSync(mpConnection->display, False);
}

void VirtualDisplay::TakeFocusAway() {
    XSetInputFocus(mpConnection->display, None, RevertToNone, CurrentTime);
    XSync(mpConnection->display, False);
}

void VirtualDisplay::SetScreenSaverTimeout(int seconds) {
    XSetScreenSaver(mpConnection->display, seconds, 0, PreferBlanking, AllowExposures);
    XSync(mpConnection->display, False);
}

bool VirtualDisplay::IsScreenSaverOn() const {
    Display* display = mpConnection->display;
    XScreenSaverInfo* info = XScreenSaverAllocInfo();
    if (!info) throw std::bad_alloc();
    // A query that fails, as without the extension, counts as off.
    const bool on = XScreenSaverQueryInfo(display, DefaultRootWindow(display), info) &&
                    info->state == ScreenSaverOn;
    XFree(info);
    return on;
}

}  // namespace velmira
