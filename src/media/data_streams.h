#pragma once

#include <utility>

#include "base/bytes.h"
#include "platform/byte_stream.h"
#include "platform/files.h"

namespace velmira {

// Keeps the position for a stream whose bytes can be read in any order.
class RandomAccessStream : public ByteStream {
public:
    size_t Read(std::span<uint8_t> out) final;
    bool SetPointer(int64_t position) final;
    int64_t Position() const final { return mPosition; }

private:
    // The range lies inside the stream.
    virtual size_t ReadAt(int64_t position, std::span<uint8_t> out) const = 0;

    int64_t mPosition = 0;
};

// A whole file in memory.
class MemoryStream final : public RandomAccessStream {
public:
    explicit MemoryStream(Bytes image) : mImage(std::move(image)) {}

    int64_t Size() const override { return std::ssize(mImage); }

private:
    size_t ReadAt(int64_t position, std::span<uint8_t> out) const override;

    Bytes mImage;
};

// A member of a data source, read in place through a handle of its own.
class CFileJoinStream final : public RandomAccessStream {
public:
    explicit CFileJoinStream(FileWindow window) : mWindow(std::move(window)) {}

    int64_t Size() const override { return static_cast<int64_t>(mWindow.Size()); }

private:
    size_t ReadAt(int64_t position, std::span<uint8_t> out) const override;

    FileWindow mWindow;
};

}  // namespace velmira
