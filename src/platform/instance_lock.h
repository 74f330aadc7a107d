#pragma once

#include <string_view>

#include "platform/files.h"

namespace velmira {

// Tells the first copy of a program from later ones, and lets those ask it to come to the front.
// The lock dies with its process, so a crash can't leave it stale.
class InstanceLock {
public:
    InstanceLock(const Path& folder, std::string_view name);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    // Where no lock can be made, every copy counts as the first.
    bool IsHeldElsewhere() const { return mHeldElsewhere; }

    void AskHolderToRaise();
    // True once after each time that later copies have asked.
    bool TakeRaiseRequest();

private:
    // A named pipe: the lock is on it and the requests go through it.
    int mPipe = -1;
    bool mHeldElsewhere = false;
};

}  // namespace velmira
