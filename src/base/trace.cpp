#include "base/trace.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>

namespace velmira {
namespace {

constexpr size_t kEntryCount = 256;
constexpr size_t kMaxTextLength = 1022;
// Less the umask: read and write for all.
constexpr mode_t kCrashLogMode = 0666;

// "【実行ログ】" in Shift-JIS, spelled out because a signal handler can't convert text.
constexpr std::string_view kHeading = "\x81\x79\x8E\xC0\x8D\x73\x83\x8D\x83\x4F\x81\x7A\n";

struct Entry {
    // Keeps a record whole when its writer is so slow that the ring comes round to it again.
    std::atomic_flag inUse;
    // An empty text is a record too.
    bool isRecorded = false;
    uint16_t length = 0;
    std::array<char, kMaxTextLength> text{};

    template <typename Work>
    void UnlessInUse(Work work) {
        if (inUse.test_and_set(std::memory_order_acquire)) return;
        work();
        inUse.clear(std::memory_order_release);
    }
};

// Static, so that a record that races with EndExecLog still has memory to land in.
constinit std::array<Entry, kEntryCount> gEntries;
constinit std::atomic<size_t> gNextEntry = 0;
constinit std::atomic<bool> gOn = false;

void Write(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(file, text.data(), text.size());
        if (written <= 0) return;
        text.remove_prefix(static_cast<size_t>(written));
    }
}

void WriteLine(int file, int number, std::string_view text) {
    char prefix[] = "0000:";
    for (int digit = 3; digit >= 0; --digit, number /= 10) {
        prefix[digit] = static_cast<char>('0' + number % 10);
    }
    Write(file, prefix);
    Write(file, text);
    Write(file, "\n");
}

int CreateCrashLog(const char* folderPath) {
    const int folder = open(folderPath, O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return -1;
    const int file =
        openat(folder, kCrashLogName.data(),
               O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kCrashLogMode);
    close(folder);
    return file;
}

void WriteCrashLog(const char* folder) {
    const int file = CreateCrashLog(folder);
    if (file < 0) return;

    Write(file, kHeading);
    Write(file, "Old\n");
    const size_t oldest = gNextEntry;
    int number = 0;
    for (size_t i = 0; i < kEntryCount; ++i) {
        Entry& entry = gEntries[(oldest + i) % kEntryCount];
        entry.UnlessInUse([&] {
            if (entry.isRecorded) WriteLine(file, ++number, {entry.text.data(), entry.length});
        });
    }
    Write(file, "New\n");
    close(file);
}

}  // namespace

bool StartExecLog() {
    if (gOn) return false;
    for (Entry& entry : gEntries) entry.UnlessInUse([&] { entry.isRecorded = false; });
    gNextEntry = 0;
    gOn = true;
    return true;
}

void AddExecLog(std::string_view text) {
    if (!gOn.load(std::memory_order_relaxed)) return;
    Entry& entry = gEntries[gNextEntry.fetch_add(1, std::memory_order_relaxed) % kEntryCount];
    entry.UnlessInUse([&] {
        entry.length = static_cast<uint16_t>(text.copy(entry.text.data(), kMaxTextLength));
        entry.isRecorded = true;
    });
}

bool EndExecLog(const char* folder) {
    if (gOn.exchange(false) && folder) WriteCrashLog(folder);
    return true;
}

}  // namespace velmira
