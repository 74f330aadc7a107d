#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace velmira {

// The compressed bytes that a sound or movie decoder pulls. One thread uses it at a time.
class ByteStream {
public:
    virtual ~ByteStream() = default;

    // Returns the number of bytes read: fewer than asked for at the end or after a failure.
    virtual size_t Read(std::span<uint8_t> out) = 0;
    // False, and nothing changes, for a position outside 0 to Size().
    virtual bool SetPointer(int64_t position) = 0;
    virtual int64_t Position() const = 0;
    virtual int64_t Size() const = 0;
};

}  // namespace velmira
