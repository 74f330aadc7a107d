/*
 * Takes an exclusive lock without waiting, then carries one-byte requests that the holder reads
 * without blocking. If the pipe can't be opened, everything here does nothing.
 */
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <tuple>

namespace velmira {

InstanceLock::InstanceLock(const Path& folder, std::string_view name) {
    if (folder.empty()) return;
    const Path path = folder / name;
    mkfifo(path.c_str(), S_IRUSR | S_IWUSR);
    // Open for both reading and writing, the pipe has a reader and a writer even while no other
    // copy runs.
    mPipe = open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    mHeldElsewhere = mPipe >= 0 && flock(mPipe, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

InstanceLock::~InstanceLock() {
    if (mPipe >= 0) close(mPipe);
}

void InstanceLock::AskHolderToRaise() {
    // This fails only when the pipe is full of the same request.
    if (mPipe >= 0) std::ignore = write(mPipe, "!", 1);
}

bool InstanceLock::TakeRaiseRequest() {
    char requests[64];
    return mPipe >= 0 && read(mPipe, requests, sizeof requests) > 0;
}

}  // namespace velmira
