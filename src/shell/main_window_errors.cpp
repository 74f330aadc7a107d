/*
 * Shows the game's error boxes. ErrorRead, ErrorMemory and ErrorETC each build a text of three
 * lines with Describe and pass it to ErrorMsg. That leaves full screen if need be, shows the box,
 * and shows the window again only if it had stepped aside.
 */
#include <fmt/format.h>

#include "base/text.h"
#include "base/trace.h"
#include "shell/main_window.h"

namespace velmira {
namespace {

constexpr size_t kMaxErrorLength = 1023;

// Only the heading is converted to Shift_JIS; object and name go in byte for byte.
std::string Describe(std::string_view utf8Heading, std::string_view object, std::string_view label,
                     std::string_view name) {
    return fmt::format("{}\nOBJECT:{}\n{}:{}", ToSjis(utf8Heading), object, label, name);
}

}  // namespace

void CMainWindow::ErrorMsg(std::string_view text) {
    TRACE_CALL();
    const bool steppedAside = StepAsideForDialog();
    mDesktop.dialogs.ShowError(kWindowTitle, CutToFit(text, kMaxErrorLength));
    if (steppedAside) mDesktop.window.Show();
}

void CMainWindow::ErrorRead(std::string_view object, std::string_view file) {
    TRACE_CALL();
    ErrorMsg(Describe("読み込みエラー", object, "FILE", file));
}

void CMainWindow::ErrorMemory(std::string_view object, std::string_view name) {
    TRACE_CALL();
    ErrorMsg(Describe("メモリエラー", object, "NAME", name));
}

void CMainWindow::ErrorETC(std::string_view object, std::string_view name) {
    TRACE_CALL();
    ErrorMsg(Describe("エラー", object, "NAME", name));
}

}  // namespace velmira
