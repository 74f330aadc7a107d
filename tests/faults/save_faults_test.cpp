// Makes each file operation of a save fail in turn. The linker sends the engine's system calls
// through the __wrap_ functions below.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <utility>

#include "screens/host.h"
#include "services/save_data.h"
#include "support/game_rig.h"

namespace {

// How many calls still succeed; the one that finds 0 fails, and a negative number lets all pass.
thread_local int tCallsUntilFault = -1;

bool Fails() {
    if (tCallsUntilFault < 0 || tCallsUntilFault-- > 0) return false;
    errno = ENOSPC;
    return true;
}

}  // namespace

extern "C" {

int __real_open(const char* path, int flags, ...);
ssize_t __real_pwrite(int file, const void* bytes, size_t size, off_t position);
int __real_fsync(int file);
int __real_close(int file);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, mode_t mode) {
    return Fails() ? -1 : __real_open(path, flags, mode);
}

// Short writes, so that a disk can fill up in the middle of a file.
ssize_t __wrap_pwrite(int file, const void* bytes, size_t size, off_t position) {
    return Fails() ? -1 : __real_pwrite(file, bytes, std::min<size_t>(size, 30000), position);
}

int __wrap_fsync(int file) {
    return Fails() ? -1 : __real_fsync(file);
}

int __wrap_close(int file) {
    const int result = __real_close(file);
    return Fails() ? -1 : result;
}

int __wrap_rename(const char* from, const char* to) {
    return Fails() ? -1 : __real_rename(from, to);
}

}  // extern "C"

namespace velmira {
namespace {

class SaveFaults : public testing::Test, protected GameRig {
protected:
    void FailEachOperation(const Path& name, const std::function<bool(CSaveData&)>& save) {
        ASSERT_TRUE(StartBlank());
        const Path path = installFolder() / "SAVE" / name;
        const auto saveWith = [&](int value) {
            host().SaveData().State().variables.fill(value);
            return save(host().SaveData());
        };
        ASSERT_TRUE(saveWith(2));
        const std::optional<Bytes> newFile = ReadWholeFile(path);

        int refusals = 0;
        for (int fault = 0;; ++fault) {
            ASSERT_TRUE(saveWith(1));
            const std::optional<Bytes> oldFile = ReadWholeFile(path);

            tCallsUntilFault = fault;
            const bool saved = saveWith(2);
            const bool faultHappened = std::exchange(tCallsUntilFault, -1) < 0;

            EXPECT_TRUE(ReadWholeFile(path) == (saved ? newFile : oldFile))
                << "operation " << fault;
            EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp")) << "operation " << fault;
            refusals += !saved;
            if (!faultHappened) break;
        }
        // Opening, at least two writes, flushing, closing and renaming.
        EXPECT_GE(refusals, 6);
    }
};

TEST_F(SaveFaults, ASlotIsTheOldFileOrTheNewOneAndTheResultSaysWhich) {
    FailEachOperation("GAME03.SAV", [](CSaveData& data) { return data.SaveGame(3); });
}

TEST_F(SaveFaults, SoIsTheConfiguration) {
    FailEachOperation("CONFIG.SAV", [](CSaveData& data) { return data.SaveConfig(); });
}

}  // namespace
}  // namespace velmira
