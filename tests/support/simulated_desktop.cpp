/*
 * Keeps in plain fields what the program asks of the desktop, and answers from fields that a test
 * can set. Cursors from files are decoded and timed by the simulated clock, dialogs are answered
 * at once, and changes to the display or to foreign windows only alter the recorded state.
 */
#include "support/simulated_desktop.h"

#include <algorithm>
#include <utility>

#include "base/text.h"

namespace velmira {

CursorId SimulatedCursors::Load(SystemCursor cursor) {
    return CursorId{1 + static_cast<int>(cursor)};
}

CursorId SimulatedCursors::LoadFile(const Path& file) {
    std::optional<CursorAnimation> cursor = DecodeCursor(ReadWholeFile(file).value_or(Bytes{}));
    if (!cursor) return CursorId::None;
    // Numbers go on after the system cursors and aren't reused after Free: with N of those, the
    // first file gets N + 1 and the next N + 2.
    const CursorId id{kSystemCursorCount + ++mFilesLoaded};
    files[id] = std::make_shared<const CursorAnimation>(std::move(*cursor));
    return id;
}

void SimulatedCursors::Show(CursorId cursor) {
    // Showing the same cursor again must not restart its animation.
    if (cursor == mShown) return;
    const auto file = files.find(cursor);
    mpShownFile = file == files.end() ? nullptr : file->second;
    mShown = cursor;
    mShownSince = mClock.Now();
}

const CursorImage* SimulatedCursors::Picture() const {
    if (!mpShownFile) return nullptr;
    // Unsigned subtraction stays right when the clock wraps: shown at 4294967290 and read at 10,
    // the cursor is 16 ms old.
    return &mpShownFile->frames.at(mpShownFile->timeline.At(mClock.Now() - mShownSince).frame);
}

void SimulatedDialogs::ShowError(std::string_view caption, std::string_view text) {
    Record(RecordedDialog::Kind::Error, caption, text);
}

bool SimulatedDialogs::AskYesNo(std::string_view caption, std::string_view text) {
    Record(RecordedDialog::Kind::Question, caption, text);
    return answer;
}

void SimulatedDialogs::Record(RecordedDialog::Kind kind, std::string_view caption,
                              std::string_view text) {
    shown.push_back({kind, ToUtf8(caption), ToUtf8(text)});
    // Runs after the box is recorded and before AskYesNo reads the answer, so it can inspect the
    // one and set the other.
    if (whileOpen) whileOpen();
}

bool SimulatedDisplay::SwitchTo(const DisplayMode& mode) {
    if (!changesFail) switchedTo = mode;
    return !changesFail;
}

bool SimulatedDisplay::Restore() {
    if (!changesFail) switchedTo.reset();
    return !changesFail;
}

std::vector<Rect> SimulatedDisplay::Monitors() const {
    if (!desktop) return {};
    // Keeps the desktop's own size even while another mode is switched to.
    return {{0, 0, desktop->size.width, desktop->size.height}};
}

void SimulatedApplications::Place(ForeignWindow::Id window,
                                  const ForeignWindow::Placement& placement) {
    const auto found = std::ranges::find(windows, window, &ForeignWindow::id);
    if (found != windows.end()) found->placement = placement;
}

void SimulatedApplications::SetVisible(ForeignWindow::Id window, bool visible) {
    const auto found = std::ranges::find(windows, window, &ForeignWindow::id);
    if (found != windows.end()) found->visible = visible;
}

bool SimulatedApplications::OpenWebPage(std::string_view address) {
    openedPages.emplace_back(address);
    return true;
}

}  // namespace velmira
