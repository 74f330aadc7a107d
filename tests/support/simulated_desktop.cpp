#include "support/simulated_desktop.h"

#include <algorithm>

#include "base/text.h"
#include "platform/cursor_file.h"

namespace velmira {

CursorId SimulatedCursors::Load(SystemCursor cursor) {
    return CursorId{1 + static_cast<int>(cursor)};
}

CursorId SimulatedCursors::LoadFile(const Path& file) {
    const std::optional<CursorImage> image = DecodeCursor(ReadWholeFile(file).value_or(Bytes{}));
    if (!image) return CursorId::None;
    const CursorId id{kSystemCursorCount + ++mFilesLoaded};
    files[id] = image->hotSpot;
    return id;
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
