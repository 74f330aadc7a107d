#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/cursor_file.h"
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

// Animations go by the clock.
class SimulatedCursors : public DesktopCursors {
public:
    explicit SimulatedCursors(const Clock& clock) : mClock(clock) {}

    CursorId Load(SystemCursor cursor) override;
    CursorId LoadFile(const Path& file) override;
    void Free(CursorId cursor) override { files.erase(cursor); }
    void Show(CursorId cursor) override;
    CursorId Shown() const override { return mShown; }

    bool Shows(SystemCursor cursor) { return mShown == Load(cursor); }
    // The frame on show now of a cursor from a file; null for any other.
    const CursorImage* Picture() const;

    // The cursors loaded from files and not yet given back.
    std::map<CursorId, std::shared_ptr<const CursorAnimation>> files;

private:
    const Clock& mClock;
    CursorId mShown = CursorId::None;
    std::shared_ptr<const CursorAnimation> mpShownFile;  // lasts until another is shown
    uint32_t mShownSince = 0;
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
    void HoldOffScreenSaver(bool hold) override { screenSaverHeldOff = hold; }

    std::optional<DisplayMode> desktop = DisplayMode{{1024, 768}, 32, 60};
    std::vector<DisplayMode> modes = {{{800, 600}, 32, 60}};
    std::optional<DisplayMode> switchedTo;
    bool changesFail = false;
    bool screenSaverHeldOff = false;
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
    explicit SimulatedDesktop(SimulatedClock& clock) : messages(clock), cursors(clock) {}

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
