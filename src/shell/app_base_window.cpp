/*
 * Connects an object to a desktop window and hands the window's messages to its handler methods.
 * CreateWnd makes a window with this object as its procedure; ClsAttach takes over an existing one
 * and remembers the procedure it had. Messages enter at CallWndProc, and WndProc looks up their
 * handler in a table. What has no route, or what a handler gives to PassOn, goes to the previous
 * procedure or else to the default handling. NCDestroy ends the connection.
 */
#include "shell/app_base_window.h"

#include <algorithm>
#include <utility>

#include "base/trace.h"

namespace velmira {
namespace {

// The parameters that mean something for a message. Its handler gets 0 for the others.
enum class Uses { Neither, First, Second, Both };

// For Uses::Second, parameters 5 and 9 reach the handler as 0 and 9.
WindowMessage KeepParameters(const WindowMessage& message, Uses uses) {
    const bool first = uses == Uses::First || uses == Uses::Both;
    const bool second = uses == Uses::Second || uses == Uses::Both;
    return {message.id, first ? message.first : 0, second ? message.second : 0};
}

}  // namespace

// One row of the table: a message, the method that handles it and the parameters that method may
// see.
struct CAppBaseWindow::Route {
    MessageId id;
    MessageResult (CAppBaseWindow::*handler)(Message);
    Uses uses;
};

// Null for a message without a row. Create has none, because CallWndProc deals with it before the
// table is consulted.
const CAppBaseWindow::Route* CAppBaseWindow::FindRoute(MessageId id) {
    // Static, so that the pointer returned stays valid after the call.
    static constexpr Route kRoutes[] = {
        {MessageId::Destroy, &CAppBaseWindow::OnDestroy, Uses::Neither},
        {MessageId::Move, &CAppBaseWindow::OnMove, Uses::Both},
        {MessageId::Size, &CAppBaseWindow::OnSize, Uses::Both},
        {MessageId::Activate, &CAppBaseWindow::OnActivate, Uses::Both},
        {MessageId::SetFocus, &CAppBaseWindow::OnSetFocus, Uses::First},
        {MessageId::SetText, &CAppBaseWindow::OnSetText, Uses::Second},
        {MessageId::Paint, &CAppBaseWindow::OnPaint, Uses::First},
        {MessageId::Close, &CAppBaseWindow::OnClose, Uses::Neither},
        {MessageId::EraseBkGnd, &CAppBaseWindow::OnEraseBkGnd, Uses::First},
        {MessageId::SettingChange, &CAppBaseWindow::OnSettingChange, Uses::Both},
        {MessageId::ActivateApp, &CAppBaseWindow::OnActivateApp, Uses::Both},
        {MessageId::SetCursor, &CAppBaseWindow::OnSetCursor, Uses::Both},
        {MessageId::DrawItem, &CAppBaseWindow::OnDrawItem, Uses::Both},
        {MessageId::MeasureItem, &CAppBaseWindow::OnMeasureItem, Uses::Both},
        {MessageId::WindowPosChanged, &CAppBaseWindow::OnWindowPosChanged, Uses::Second},
        {MessageId::Notify, &CAppBaseWindow::OnNotify, Uses::Both},
        {MessageId::ContextMenu, &CAppBaseWindow::OnContextMenu, Uses::Both},
        {MessageId::NCDestroy, &CAppBaseWindow::OnNCDestroy, Uses::Neither},
        {MessageId::NCCalcSize, &CAppBaseWindow::OnNCCalcSize, Uses::Both},
        {MessageId::NCHitTest, &CAppBaseWindow::OnNCHitTest, Uses::Second},
        {MessageId::NCPaint, &CAppBaseWindow::OnNCPaint, Uses::First},
        {MessageId::NCActivate, &CAppBaseWindow::OnNCActivate, Uses::First},
        {MessageId::NCMouseMove, &CAppBaseWindow::OnNCMouseMove, Uses::Both},
        {MessageId::NCLButtonDown, &CAppBaseWindow::OnNCLButtonDown, Uses::Both},
        {MessageId::NCLButtonDblClk, &CAppBaseWindow::OnNCLButtonDblClk, Uses::Both},
        {MessageId::NCRButtonDown, &CAppBaseWindow::OnNCRButtonDown, Uses::Both},
        {MessageId::KeyDown, &CAppBaseWindow::OnKeyDown, Uses::Both},
        {MessageId::KeyUp, &CAppBaseWindow::OnKeyUp, Uses::Both},
        {MessageId::Char, &CAppBaseWindow::OnChar, Uses::Both},
        {MessageId::SysKeyDown, &CAppBaseWindow::OnSysKeyDown, Uses::Both},
        {MessageId::SysChar, &CAppBaseWindow::OnSysChar, Uses::Both},
        {MessageId::Command, &CAppBaseWindow::OnCommand, Uses::Both},
        {MessageId::SysCommand, &CAppBaseWindow::OnSysCommand, Uses::Both},
        {MessageId::Timer, &CAppBaseWindow::OnTimer, Uses::Both},
        {MessageId::HScroll, &CAppBaseWindow::OnHScroll, Uses::Both},
        {MessageId::VScroll, &CAppBaseWindow::OnVScroll, Uses::Both},
        {MessageId::InitMenuPopup, &CAppBaseWindow::OnInitMenuPopup, Uses::Both},
        {MessageId::MenuSelect, &CAppBaseWindow::OnMenuSelect, Uses::Both},
        {MessageId::MenuChar, &CAppBaseWindow::OnMenuChar, Uses::Both},
        {MessageId::CtlColorEdit, &CAppBaseWindow::OnCtlColorEdit, Uses::Both},
        {MessageId::CtlColorListBox, &CAppBaseWindow::OnCtlColorListBox, Uses::Both},
        {MessageId::CtlColorBtn, &CAppBaseWindow::OnCtlColorBtn, Uses::Both},
        {MessageId::CtlColorStatic, &CAppBaseWindow::OnCtlColorStatic, Uses::Both},
        {MessageId::MouseMove, &CAppBaseWindow::OnMouseMove, Uses::Both},
        {MessageId::LButtonDown, &CAppBaseWindow::OnLButtonDown, Uses::Both},
        {MessageId::LButtonUp, &CAppBaseWindow::OnLButtonUp, Uses::Both},
        {MessageId::LButtonDblClk, &CAppBaseWindow::OnLButtonDblClk, Uses::Both},
        {MessageId::RButtonDown, &CAppBaseWindow::OnRButtonDown, Uses::Both},
        {MessageId::RButtonUp, &CAppBaseWindow::OnRButtonUp, Uses::Both},
        {MessageId::RButtonDblClk, &CAppBaseWindow::OnRButtonDblClk, Uses::Both},
        {MessageId::MouseWheel, &CAppBaseWindow::OnMouseWheel, Uses::Both},
        {MessageId::EnterSizeMove, &CAppBaseWindow::OnEnterSizeMove, Uses::Neither},
        {MessageId::ExitSizeMove, &CAppBaseWindow::OnExitSizeMove, Uses::Neither},
        {MessageId::DropFiles, &CAppBaseWindow::OnDropFiles, Uses::First},
        {MessageId::Print, &CAppBaseWindow::OnPrint, Uses::Both},
    };
    // The search takes the first match, so a second row for the same id would have no effect.
    const Route* route = std::ranges::find(kRoutes, id, &Route::id);
    return route == std::end(kRoutes) ? nullptr : route;
}

bool CAppBaseWindow::CreateWnd(DesktopWindow& window, const WindowDescription& description) {
    TRACE_CALL();
    ClsDetach();
    // Set before Create, since messages can arrive while the window is still being made, and
    // PassOn answers 0 without a window.
    mWindow = &window;
    // The procedure captures this object, which must not move or go away while the window still
    // uses it.
    if (window.Create(description, [this](Message m) { return CallWndProc(m); })) return true;
    // Cleared again, so that DestroyWnd and ClsDetach don't touch a window that was never made.
    mWindow = nullptr;
    return false;
}

void CAppBaseWindow::DestroyWnd() {
    TRACE_CALL();
    // mWindow isn't cleared here; that is left to ClsDetach, which OnNCDestroy calls.
    if (mWindow) mWindow->Destroy();
}

void CAppBaseWindow::ClsAttach(DesktopWindow& window) {
    TRACE_CALL();
    // An object serves one window at a time, so the former one gets its procedure back first.
    ClsDetach();
    mWindow = &window;
    // The old procedure is kept for two uses: PassOn calls it, and ClsDetach puts it back.
    mPreviousProcedure = window.ReplaceProcedure([this](Message m) { return CallWndProc(m); });
}

// Ends the connection without destroying the window, and returns that window, or null if there was
// none. A second call finds mWindow null and does nothing.
DesktopWindow* CAppBaseWindow::ClsDetach() {
    TRACE_CALL();
    // For a window from CreateWnd there is no previous procedure, so an empty one is set.
    if (mWindow) mWindow->ReplaceProcedure(std::exchange(mPreviousProcedure, nullptr));
    return std::exchange(mWindow, nullptr);
}

MessageResult CAppBaseWindow::CallWndProc(Message message) {
    if (message.id == MessageId::Create) return OnCreate(KeepParameters(message, Uses::Second));
    return WndProc(message);
}

MessageResult CAppBaseWindow::WndProc(Message message) {
    const Route* route = FindRoute(message.id);
    // Here the message goes on with both parameters as they came.
    if (!route) return PassOn(message);
    // The handler sees the reduced message, so if it calls PassOn with it, the zeroed parameters
    // go on as well. A row's Uses must therefore cover what the default handling needs too.
    return (this->*route->handler)(KeepParameters(message, route->uses));
}

MessageResult CAppBaseWindow::PassOn(Message message) {
    // Nobody is left to ask once the window is detached.
    if (!mWindow) return 0;
    // A copy, since passing on Close ends in ClsDetach.
    const WindowProcedure previous = mPreviousProcedure;
    return previous ? previous(message) : mWindow->HandleByDefault(message);
}

MessageResult CAppBaseWindow::OnNCDestroy(Message m) {
    TRACE_CALL();
    // Passed on before detaching, because PassOn needs both the window and its previous procedure.
    // The result is kept for the return, as this is the last message a window receives.
    const MessageResult result = PassOn(m);
    ClsDetach();
    return result;
}

// Alt on its own would move the focus to the window's menu.
MessageResult CAppBaseWindow::OnSysKeyDown(Message m) {
    // Returning 0 without PassOn keeps the key from the default handling. Other keys pressed
    // together with Alt have a different code and go on as usual.
    return m.first == kAltKeyCode ? 0 : PassOn(m);
}

}  // namespace velmira
