#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "base/bytes.h"
#include "platform/clock.h"

namespace velmira {

using Path = std::filesystem::path;
using FileTime = std::chrono::system_clock::time_point;

// An open regular file. Devices and pipes are refused, since reading them may never end.
class CFile {
public:
    enum class Mode { Read, Create };

    CFile() = default;
    CFile(CFile&& other) noexcept;
    CFile& operator=(CFile&& other) noexcept;
    ~CFile() { Close(); }

    [[nodiscard]] bool Open(const Path& path, Mode mode = Mode::Read);
    // False when the system reports that earlier writes were lost.
    bool Close();
    bool IsOpen() const { return mDescriptor >= 0; }

    // There is no partial success: true only when every byte was transferred.
    [[nodiscard]] bool Read(std::span<uint8_t> buffer);
    [[nodiscard]] bool Write(ByteView bytes);
    void Seek(uint64_t position) { mPosition = position; }

    // Reads as much as there is, without using or moving the position. Any thread.
    size_t ReadAt(uint64_t position, std::span<uint8_t> buffer) const;

    // Returns once what was written is on the disk.
    [[nodiscard]] bool Flush();

    uint64_t Size() const;
    FileTime LastWriteTime() const;

private:
    int mDescriptor = -1;
    uint64_t mPosition = 0;
};

// A range of a file with a handle of its own, for streaming while others use the same file.
class FileWindow {
public:
    FileWindow(CFile file, uint64_t begin, uint64_t size)
        : mFile(std::move(file)), mBegin(begin), mSize(size) {}

    // A window on the whole file.
    [[nodiscard]] static std::optional<FileWindow> Open(const Path& path);

    // The position counts from the window's start, and the read stops at its end. Any thread.
    size_t ReadAt(uint64_t position, std::span<uint8_t> buffer) const;
    uint64_t Size() const { return mSize; }

private:
    CFile mFile;
    uint64_t mBegin;
    uint64_t mSize;
};

// Anything larger is taken for damage rather than read into memory.
inline constexpr uint64_t kMaxWholeFileSize = uint64_t{1} << 30;

// A buffer of that size, unless the size is above the limit or memory runs out.
[[nodiscard]] std::optional<Bytes> RoomForFile(uint64_t size, uint64_t maxSize = kMaxWholeFileSize);

[[nodiscard]] std::optional<Bytes> ReadWholeFile(const Path& path,
                                                 uint64_t maxSize = kMaxWholeFileSize);

// Whatever goes wrong, and even if the program is killed, the file afterwards is either the old one
// or the new one, whole.
[[nodiscard]] bool ReplaceFile(const Path& path, ByteView bytes);

LocalTime ToLocalTime(FileTime time);

}  // namespace velmira
