/*
 * Reads and writes regular files through POSIX descriptors, at positions that the objects keep
 * themselves instead of the descriptor's own offset. Transfers go on after a signal or a partial
 * result until they are complete, fail or reach the end of the file. FileWindow confines reads to
 * a range of a file. ReplaceFile writes a temporary file beside the target and renames it over the
 * target only once its contents are flushed, so a failed save leaves the old file as it was.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <new>
#include <utility>

#include "base/numeric.h"

namespace velmira {
namespace {

constexpr mode_t kNewFileMode = 0666;

struct stat StatusOf(int descriptor) {
    // Zeroed, so that when fstat fails the mode is not that of a regular file and Open refuses it.
    struct stat status {};
    fstat(descriptor, &status);
    return status;
}

// Makes a rename in the folder survive a power cut. The rename has happened either way, so a
// failure here is not a failure to save.
void FlushFolder(const Path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int descriptor =
        open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

CFile::CFile(CFile&& other) noexcept {
    *this = std::move(other);
}

CFile& CFile::operator=(CFile&& other) noexcept {
    std::swap(mDescriptor, other.mDescriptor);
    std::swap(mPosition, other.mPosition);
    // After the swap, other holds what this object had open before, and this releases it.
    other.Close();
    return *this;
}

bool CFile::Open(const Path& path, Mode mode) {
    Close();
    // With O_NOFOLLOW, creating fails when the path's last part is a symbolic link, instead of
    // writing to the link's target.
    const int access = mode == Mode::Read ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW;
    // Without O_NONBLOCK, opening a pipe would wait for its other end.
    mDescriptor = open(path.c_str(), access | O_NONBLOCK | O_CLOEXEC, kNewFileMode);
    // A folder can be opened for reading too, so the type is checked on the open descriptor.
    if (IsOpen() && !S_ISREG(StatusOf(mDescriptor).st_mode)) Close();
    return IsOpen();
}

bool CFile::Close() {
    mPosition = 0;
    // The descriptor is forgotten even when close fails, so it is not closed twice. Closing a file
    // that isn't open succeeds.
    return !IsOpen() || close(std::exchange(mDescriptor, -1)) == 0;
}

bool CFile::Read(std::span<uint8_t> buffer) {
    const size_t count = ReadAt(mPosition, buffer);
    mPosition += count;
    return count == buffer.size();
}

bool CFile::Write(ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t count =
            pwrite(mDescriptor, bytes.data(), bytes.size(), Saturate<off_t>(mPosition));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        mPosition += count;
        bytes = bytes.subspan(count);
    }
    return true;
}

size_t CFile::ReadAt(uint64_t position, std::span<uint8_t> buffer) const {
    size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t count = pread(mDescriptor, buffer.data() + done, buffer.size() - done,
                                    Saturate<off_t>(position + done));
        if (count < 0 && errno == EINTR) continue;
        // Zero is the end of the file and a negative count an error; either way the caller gets
        // the number of bytes read so far.
        if (count <= 0) break;
        done += count;
    }
    return done;
}

bool CFile::Flush() {
    return fsync(mDescriptor) == 0;
}

uint64_t CFile::Size() const {
    return StatusOf(mDescriptor).st_size;
}

FileTime CFile::LastWriteTime() const {
    const timespec time = StatusOf(mDescriptor).st_mtim;
    return FileTime(std::chrono::seconds(Saturate<uint32_t>(time.tv_sec)) +
                    std::chrono::nanoseconds(time.tv_nsec));
}

std::optional<FileWindow> FileWindow::Open(const Path& path) {
    CFile file;
    if (!file.Open(path)) return std::nullopt;
    // Taken once, so bytes appended later lie outside the window.
    const uint64_t size = file.Size();
    return FileWindow(std::move(file), 0, size);
}

size_t FileWindow::ReadAt(uint64_t position, std::span<uint8_t> buffer) const {
    if (position >= mSize) return 0;
    // The check above keeps mSize - position from wrapping. In a window of 100 bytes, a read of 32
    // at position 90 is cut to 10.
    return mFile.ReadAt(mBegin + position,
                        buffer.first(std::min<uint64_t>(buffer.size(), mSize - position)));
}

std::optional<Bytes> RoomForFile(uint64_t size, uint64_t maxSize) {
    if (size > maxSize) return std::nullopt;
    try {
        return Bytes(size);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::optional<Bytes> ReadWholeFile(const Path& path, uint64_t maxSize) {
    CFile file;
    std::optional<Bytes> bytes = file.Open(path) ? RoomForFile(file.Size(), maxSize) : std::nullopt;
    // A file that shrank after its size was taken gives a short read, and no bytes are returned
    // rather than a partly filled buffer.
    if (bytes && !file.Read(*bytes)) bytes.reset();
    return bytes;
}

bool ReplaceFile(const Path& path, ByteView bytes) {
    // A fixed name, so that the next save clears away what a killed one left.
    const Path temporary = path.string() + ".tmp";
    CFile file;
    // The flush comes before the rename, so that after a power cut the name doesn't lead to
    // contents that never reached the disk. Close is checked as well, since it can report a late
    // write error.
    if (file.Open(temporary, CFile::Mode::Create) && file.Write(bytes) && file.Flush() &&
        file.Close() && std::rename(temporary.c_str(), path.c_str()) == 0) {
        FlushFolder(path.parent_path());
        return true;
    }
    unlink(temporary.c_str());
    return false;
}

LocalTime ToLocalTime(FileTime time) {
    // Rounding down keeps the milliseconds from going negative before 1970: -0.25 s becomes second
    // -1 and 750 ms.
    const auto second = std::chrono::floor<std::chrono::seconds>(time);
    const std::time_t seconds = std::chrono::system_clock::to_time_t(second);
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return {
        .year = fields.tm_year + 1900,
        .month = fields.tm_mon + 1,
        .day = fields.tm_mday,
        .hour = fields.tm_hour,
        .minute = fields.tm_min,
        .second = fields.tm_sec,
        .millisecond = static_cast<int>((time - second) / std::chrono::milliseconds(1)),
    };
}

}  // namespace velmira
