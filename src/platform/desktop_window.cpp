/*
 * Tracks the window's life around the backend's Open and Close and passes each message to the
 * installed procedure, or to the default handling when there is none. By default a system close
 * command becomes a Close message, and Close leads to Destroy.
 */
#include "platform/desktop_window.h"

#include <utility>

namespace velmira {

bool DesktopWindow::Create(const WindowDescription& description, WindowProcedure procedure) {
    if (mExists || !Open(description)) return false;
    mExists = true;
    mProcedure = std::move(procedure);
    Send({MessageId::Create});
    return true;
}

void DesktopWindow::Destroy() {
    if (!mExists || mDestroying) return;
    // A procedure that calls Destroy again from its Destroy or NCDestroy message returns at the
    // check above.
    mDestroying = true;
    Send({MessageId::Destroy});
    Close();
    // mExists is still true here, as Send would otherwise drop this message.
    Send({MessageId::NCDestroy});
    mProcedure = nullptr;
    mExists = false;
    mDestroying = false;
}

MessageResult DesktopWindow::Send(const WindowMessage& message) {
    if (!mExists) return 0;
    // A copy, since a procedure may replace itself while it runs.
    const WindowProcedure procedure = mProcedure;
    return procedure ? procedure(message) : HandleByDefault(message);
}

WindowProcedure DesktopWindow::ReplaceProcedure(WindowProcedure procedure) {
    return std::exchange(mProcedure, std::move(procedure));
}

MessageResult DesktopWindow::HandleByDefault(const WindowMessage& message) {
    if (message.id == MessageId::Close) {
        Destroy();
    } else if (message.id == MessageId::SysCommand &&
               message.first == static_cast<int>(SystemCommand::Close)) {
        Send({MessageId::Close});
    }
    return 0;
}

}  // namespace velmira
