/*
 * Joins a platform window to a C++ object, so that a subclass changes what the window does by
 * overriding virtual functions. CreateWnd or ClsAttach ties the object to a window, and messages
 * then arrive at WndProc. The inline handlers call PassOn, which leads to the procedure saved in
 * mPreviousProcedure, so an unchanged handler leaves the window's behaviour as it was. The object
 * holds the window by plain pointer and doesn't own it, so the window has to outlive the
 * attachment.
 */
#pragma once

#include <string_view>

#include "platform/desktop_window.h"

namespace velmira {

// A desktop window as an object with one overridable handler for each message. What a subclass
// doesn't handle goes on to the procedure that the window had before.
class CAppBaseWindow {
public:
    // A new object has no window yet; CreateWnd or ClsAttach gives it one.
    CAppBaseWindow() = default;
    // Two copies would point at the same window, and the destructor of the first to go would
    // detach it under the other.
    CAppBaseWindow(const CAppBaseWindow&) = delete;
    CAppBaseWindow& operator=(const CAppBaseWindow&) = delete;
    // Lets go of the window without destroying it.
    virtual ~CAppBaseWindow() { ClsDetach(); }

    virtual std::string_view GetClsName() const { return "CAppBaseWindow"; }

    // On false the caller can't count on a window; CMainWindow::Create gives up there and leaves
    // the clean-up to its destructor.
    [[nodiscard]] bool CreateWnd(DesktopWindow& window, const WindowDescription& description);
    void DestroyWnd();
    // Takes over the messages of a window that exists already.
    void ClsAttach(DesktopWindow& window);
    // Returns the window that was attached, if any.
    DesktopWindow* ClsDetach();

protected:
    using Message = const WindowMessage&;

    // Virtual so that a subclass can take messages that have no handler below. Such an override
    // must hand the rest to this version, as the default case of CMainWindow::WndProc does, or the
    // handlers stop being called.
    virtual MessageResult WndProc(Message message);
    // An override calls this when the earlier procedure should still see the message, before or
    // after its own work. Returning a result without calling it swallows the message.
    MessageResult PassOn(Message message);

    // Overriding a handler replaces its call to PassOn too, so the override has to make that call
    // itself where the usual handling is still wanted.
    virtual MessageResult OnCreate(Message m) { return PassOn(m); }
    virtual MessageResult OnDestroy(Message m) { return PassOn(m); }
    virtual MessageResult OnMove(Message m) { return PassOn(m); }
    virtual MessageResult OnSize(Message m) { return PassOn(m); }
    virtual MessageResult OnActivate(Message m) { return PassOn(m); }
    virtual MessageResult OnSetFocus(Message m) { return PassOn(m); }
    virtual MessageResult OnSetText(Message m) { return PassOn(m); }
    virtual MessageResult OnPaint(Message m) { return PassOn(m); }
    // CMainWindow returns 0 here without PassOn when the player decides not to quit, which keeps
    // the close from going further.
    virtual MessageResult OnClose(Message m) { return PassOn(m); }
    virtual MessageResult OnEraseBkGnd(Message m) { return PassOn(m); }
    virtual MessageResult OnSettingChange(Message m) { return PassOn(m); }
    virtual MessageResult OnActivateApp(Message m) { return PassOn(m); }
    virtual MessageResult OnSetCursor(Message m) { return PassOn(m); }
    virtual MessageResult OnDrawItem(Message m) { return PassOn(m); }
    virtual MessageResult OnMeasureItem(Message m) { return PassOn(m); }
    virtual MessageResult OnWindowPosChanged(Message m) { return PassOn(m); }
    virtual MessageResult OnNotify(Message m) { return PassOn(m); }
    virtual MessageResult OnContextMenu(Message m) { return PassOn(m); }
    // Has a body of its own in the source file, unlike its neighbours. An override that should
    // keep that behaviour must call this version, not PassOn.
    virtual MessageResult OnNCDestroy(Message m);
    virtual MessageResult OnNCCalcSize(Message m) { return PassOn(m); }
    virtual MessageResult OnNCHitTest(Message m) { return PassOn(m); }
    virtual MessageResult OnNCPaint(Message m) { return PassOn(m); }
    virtual MessageResult OnNCActivate(Message m) { return PassOn(m); }
    virtual MessageResult OnNCMouseMove(Message m) { return PassOn(m); }
    virtual MessageResult OnNCLButtonDown(Message m) { return PassOn(m); }
    virtual MessageResult OnNCLButtonDblClk(Message m) { return PassOn(m); }
    virtual MessageResult OnNCRButtonDown(Message m) { return PassOn(m); }
    virtual MessageResult OnKeyDown(Message m) { return PassOn(m); }
    virtual MessageResult OnKeyUp(Message m) { return PassOn(m); }
    virtual MessageResult OnChar(Message m) { return PassOn(m); }
    // As with OnNCDestroy, call this version from an override to keep what its body does.
    virtual MessageResult OnSysKeyDown(Message m);
    virtual MessageResult OnSysChar(Message m) { return PassOn(m); }
    virtual MessageResult OnCommand(Message m) { return PassOn(m); }
    virtual MessageResult OnSysCommand(Message m) { return PassOn(m); }
    virtual MessageResult OnTimer(Message m) { return PassOn(m); }
    virtual MessageResult OnHScroll(Message m) { return PassOn(m); }
    virtual MessageResult OnVScroll(Message m) { return PassOn(m); }
    virtual MessageResult OnInitMenuPopup(Message m) { return PassOn(m); }
    virtual MessageResult OnMenuSelect(Message m) { return PassOn(m); }
    virtual MessageResult OnMenuChar(Message m) { return PassOn(m); }
    virtual MessageResult OnCtlColorEdit(Message m) { return PassOn(m); }
    virtual MessageResult OnCtlColorListBox(Message m) { return PassOn(m); }
    virtual MessageResult OnCtlColorBtn(Message m) { return PassOn(m); }
    virtual MessageResult OnCtlColorStatic(Message m) { return PassOn(m); }
    virtual MessageResult OnMouseMove(Message m) { return PassOn(m); }
    virtual MessageResult OnLButtonDown(Message m) { return PassOn(m); }
    virtual MessageResult OnLButtonUp(Message m) { return PassOn(m); }
    virtual MessageResult OnLButtonDblClk(Message m) { return PassOn(m); }
    virtual MessageResult OnRButtonDown(Message m) { return PassOn(m); }
    virtual MessageResult OnRButtonUp(Message m) { return PassOn(m); }
    virtual MessageResult OnRButtonDblClk(Message m) { return PassOn(m); }
    virtual MessageResult OnMouseWheel(Message m) { return PassOn(m); }
    virtual MessageResult OnEnterSizeMove(Message m) { return PassOn(m); }
    virtual MessageResult OnExitSizeMove(Message m) { return PassOn(m); }
    virtual MessageResult OnDropFiles(Message m) { return PassOn(m); }
    virtual MessageResult OnPrint(Message m) { return PassOn(m); }

private:
    // Declared without its members, so its layout can change without recompiling the users of this
    // header.
    struct Route;
    // Static, because the route depends on the message id and not on the object or its window.
    static const Route* FindRoute(MessageId id);

    MessageResult CallWndProc(Message message);

    // Not owned: the destructor detaches the window and leaves destroying it to others. Null until
    // a window is attached.
    DesktopWindow* mWindow = nullptr;
    WindowProcedure mPreviousProcedure;  // empty for the window's default handling
};

}  // namespace velmira
