#pragma once

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace velmira {

// Passes on the result of a system call, and throws when that is a failure.
template <class Result>
Result Checked(Result result, const char* what) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), what);
    return result;
}

// A file descriptor that is closed with the object.
class Descriptor {
public:
    Descriptor(int number, const char* what) : mNumber(Checked(number, what)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(mNumber); }

    int Number() const { return mNumber; }

private:
    int mNumber;
};

}  // namespace velmira
