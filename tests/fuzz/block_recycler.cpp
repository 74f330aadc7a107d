// The address sanitizer maps each large block afresh, and the page faults of the screen-sized
// images took most of a run's time. So the linker sends new and delete through here, where large
// blocks are kept for the next request of exactly their size. They keep their guard zones, and are
// poisoned while they wait.

#include <sanitizer/allocator_interface.h>
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

extern "C" void* __real__Znwm(size_t size);
extern "C" void __real__ZdlPv(void* address);

namespace {

constexpr size_t kSmallestKept = 128 << 10;
constexpr size_t kLargestKept = 4 << 20;

struct Block {
    void* address = nullptr;
    size_t size = 0;
};

std::mutex gMutex;
// The oldest first, and that is reused first, so that a stale pointer meets poison for longest.
std::array<Block, 96> gKept;

bool IsKeptSize(size_t size) {
    return size >= kSmallestKept && size <= kLargestKept;
}

}  // namespace

extern "C" void* __wrap__Znwm(size_t size) {
    if (!IsKeptSize(size)) return __real__Znwm(size);
    const std::lock_guard lock(gMutex);
    const auto found = std::ranges::find(gKept, size, &Block::size);
    if (found == gKept.end()) return __real__Znwm(size);

    void* const address = std::exchange(*found, {}).address;
    std::rotate(gKept.begin(), found, found + 1);
    __asan_unpoison_memory_region(address, size);
    return address;
}

extern "C" void __wrap__ZdlPv(void* address) {
    const size_t size = __sanitizer_get_allocated_size(address);
    if (!IsKeptSize(size)) return __real__ZdlPv(address);
    // A block that is deleted twice is poisoned already, and this write is reported.
    *static_cast<volatile char*>(address) = 0;
    __asan_poison_memory_region(address, size);

    const std::lock_guard lock(gMutex);
    __real__ZdlPv(std::exchange(gKept.front(), {address, size}).address);
    std::rotate(gKept.begin(), gKept.begin() + 1, gKept.end());
}
