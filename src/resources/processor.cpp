/*
 * Copies memory by the widest path that the processor, the size and the alignment allow, and
 * answers which pixel arithmetic to use. The processor is probed once at start-up. Copying goes by
 * that probe, while CheckMMX reads a separate atomic that ForcedMMX can change, so a forced answer
 * has no effect on copies. A path handles whole blocks and returns the bytes done, and FastMemCopy
 * finishes the tail.
 */
#include "resources/processor.h"

#include <atomic>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace velmira {
namespace {

constexpr size_t kStreamingBlock = 128;
constexpr size_t kStreamingAlignment = 16;
constexpr size_t kWideBlock = 64;
constexpr size_t kWideAlignment = 8;

// Must stay above gMMXAnswer, which is initialised from it: globals in one file are set up in
// order.
const CPUFeatures gFeatures = DetectCPUFeatures();
std::atomic<bool> gMMXAnswer = gFeatures.mmx;

bool IsAligned(const void* a, const void* b, size_t alignment) {
    // The OR keeps the low bits of both addresses, so one test covers the two: 0x20 and 0x28 give
    // 0x28, which fails for 16 and passes for 8.
    return (reinterpret_cast<uintptr_t>(a) | reinterpret_cast<uintptr_t>(b)) % alignment == 0;
}

// Both copy the whole blocks only, and return how many bytes those were.
template <size_t BlockSize>
size_t CopyBlocks(uint8_t* to, const uint8_t* from, size_t size) {
    const size_t end = size - size % BlockSize;
    for (size_t at = 0; at < end; at += BlockSize) std::memcpy(to + at, from + at, BlockSize);
    return end;
}

size_t StreamBlocks(uint8_t* to, const uint8_t* from, size_t size) {
#ifdef __SSE2__
    const size_t end = size - size % kStreamingBlock;
    for (size_t block = 0; block < end; block += kStreamingBlock) {
        _mm_prefetch(reinterpret_cast<const char*>(from + block), _MM_HINT_NTA);
        // These loads and stores fault unless both addresses are multiples of 16, which
        // ChooseCopyPath has made sure of.
        for (size_t at = block; at < block + kStreamingBlock; at += sizeof(__m128i)) {
            _mm_stream_si128(reinterpret_cast<__m128i*>(to + at),
                             _mm_load_si128(reinterpret_cast<const __m128i*>(from + at)));
        }
    }
    // Other threads don't see streaming stores in order without it.
    _mm_sfence();
    return end;
#else
    return CopyBlocks<kStreamingBlock>(to, from, size);
#endif
}

}  // namespace

CPUFeatures DetectCPUFeatures() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    return {.mmx = __builtin_cpu_supports("mmx") != 0, .sse = __builtin_cpu_supports("sse") != 0};
#else
    return {};
#endif
}

bool CheckMMX() {
    return gMMXAnswer.load(std::memory_order_relaxed);
}

ForcedMMX::ForcedMMX(bool answer) : mPrevious(gMMXAnswer.exchange(answer)) {}

ForcedMMX::~ForcedMMX() {
    // Puts back what the constructor found, so nested objects must end in reverse order.
    gMMXAnswer = mPrevious;
}

CopyPath ChooseCopyPath(const void* destination, const void* source, size_t size,
                        CPUFeatures features) {
    if (features.sse && size >= kStreamingBlock &&
        IsAligned(destination, source, kStreamingAlignment)) {
        return CopyPath::Streaming;
    }
    if (features.mmx && size >= kWideBlock && IsAligned(destination, source, kWideAlignment)) {
        return CopyPath::Wide;
    }
    return CopyPath::Plain;
}

void FastMemCopy(void* destination, const void* source, size_t size) {
    auto* to = static_cast<uint8_t*>(destination);
    const auto* from = static_cast<const uint8_t*>(source);
    size_t done = 0;
    switch (ChooseCopyPath(destination, source, size, gFeatures)) {
        case CopyPath::Streaming: done = StreamBlocks(to, from, size); break;
        case CopyPath::Wide: done = CopyBlocks<kWideBlock>(to, from, size); break;
        case CopyPath::Plain: done = CopyBlocks<sizeof(uint32_t)>(to, from, size); break;
    }
    // On the streaming path, 300 bytes leave 44 for this loop, after two blocks of 128.
    for (; done < size; ++done) to[done] = from[done];
}

}  // namespace velmira
