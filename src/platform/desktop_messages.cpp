/*
 * Moves the system's ready events into one queue before handing out the oldest message, and waits
 * only when nothing is queued.
 */
#include "platform/desktop_messages.h"

namespace velmira {

std::optional<WindowMessage> MessageQueue::Peek() {
    CollectEvents();
    if (mPosted.empty()) return std::nullopt;
    const WindowMessage message = mPosted.front();
    mPosted.pop_front();
    return message;
}

void MessageQueue::Wait(uint32_t milliseconds) {
    if (mPosted.empty()) WaitForEvents(milliseconds);
}

}  // namespace velmira
