#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "platform/window_message.h"

namespace velmira {

// The main thread's queue of window messages. A backend adds where the system's events come from
// and how to wait for them.
class MessageQueue {
public:
    virtual ~MessageQueue() = default;

    void Post(const WindowMessage& message) { mPosted.push_back(message); }

    // Removes and returns the oldest message, without waiting for one.
    std::optional<WindowMessage> Peek();

    // Returns after the timeout, or earlier when a message is there. Keys and mouse don't end it.
    void Wait(uint32_t milliseconds);

protected:
    // Posts a message for each event that the system has ready.
    virtual void CollectEvents() = 0;
    virtual void WaitForEvents(uint32_t milliseconds) = 0;

private:
    std::deque<WindowMessage> mPosted;
};

}  // namespace velmira
