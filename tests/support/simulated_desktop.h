#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/input_latch.h"
#include "support/simulated_clock.h"
#include "support/simulated_window.h"

namespace velmira {

// Waiting moves the clock on, so the program runs faster than real time.
class SimulatedMessages : public MessageQueue {
public:
    explicit SimulatedMessages(SimulatedClock& clock) : mClock(clock) {}

private:
    void CollectEvents() override {}
    void WaitForEvents(uint32_t milliseconds) override { mClock.Advance(milliseconds); }

    SimulatedClock& mClock;
};

class SimulatedCursors : public DesktopCursors {
public:
    CursorId Load(SystemCursor cursor) override;
    CursorId LoadFile(const Path& file) override;
    void Free(CursorId cursor) override { files.erase(cursor); }
    void Show(CursorId cursor) override { mShown = cursor; }
    CursorId Shown() const override { return mShown; }

    bool Shows(SystemCursor cursor) { return mShown == Load(cursor); }

    std::map<CursorId, Point> files;  // the hot spots of the cursors loaded from files

private:
    CursorId mShown = CursorId::None;
    int mFilesLoaded = 0;
};

struct RecordedDialog {
    enum class Kind { Error, Question };

    Kind kind{};
    std::string caption;  // UTF-8
    std::string text;     // UTF-8
};

class SimulatedDialogs : public DesktopDialogs {
public:
    void ShowError(std::string_view caption, std::string_view text) override;
    bool AskYesNo(std::string_view caption, std::string_view text) override;

    std::vector<RecordedDialog> shown;
    bool answer = true;               // to every question
    std::function<void()> whileOpen;  // lets a test look at the program behind a box

private:
    void Record(RecordedDialog::Kind kind, std::string_view caption, std::string_view text);
};

class SimulatedDisplay : public DesktopDisplay {
public:
    std::optional<DisplayMode> CurrentMode() const override {
        return switchedTo ? switchedTo : desktop;
    }
    std::vector<DisplayMode> Modes() const override { return modes; }
    bool SwitchTo(const DisplayMode& mode) override;
    bool Restore() override;
    std::vector<Rect> Monitors() const override;

    std::optional<DisplayMode> desktop = DisplayMode{{1024, 768}, 32, 60};
    std::vector<DisplayMode> modes = {{{800, 600}, 32, 60}};
    std::optional<DisplayMode> switchedTo;
    bool changesFail = false;
};

class SimulatedApplications : public DesktopApplications {
public:
    std::vector<ForeignWindow> Windows() const override { return windows; }
    void Place(ForeignWindow::Id window, const ForeignWindow::Placement& placement) override;
    void Restack(ForeignWindow::Id window, Stacking where) override { stacking[window] = where; }
    void SetVisible(ForeignWindow::Id window, bool visible) override;
    void TaskBarChanged(ForeignWindow::Id) override { ++taskBarChanges; }
    void DetachInputMethod() override { inputMethodAttached = false; }
    void ShowInputMethodStatus(bool show) override { inputMethodStatusShown = show; }
    bool OpenWebPage(std::string_view address) override;

    std::vector<ForeignWindow> windows;
    std::map<ForeignWindow::Id, Stacking> stacking;
    int taskBarChanges = 0;
    bool inputMethodAttached = true;
    bool inputMethodStatusShown = true;
    std::vector<std::string> openedPages;
};

// A desktop in memory. Tests arrange and inspect it through the public fields of its topics.
struct SimulatedDesktop {
    explicit SimulatedDesktop(SimulatedClock& clock) : messages(clock) {}

    SimulatedMessages messages;
    SimulatedWindow window{messages};
    InputLatch input;
    SimulatedCursors cursors;
    SimulatedDialogs dialogs;
    SimulatedDisplay display;
    SimulatedApplications applications;

    Desktop interfaces{messages, window, input, cursors, dialogs, display, applications};
};

}  // namespace velmira
