#pragma once

#include <cstddef>

namespace velmira {

struct CPUFeatures {
    bool mmx = false;
    bool sse = false;
};

CPUFeatures DetectCPUFeatures();

// Chooses between the two arithmetic forms of the pixel rules, which give different pixels.
bool CheckMMX();

// Makes CheckMMX give this answer for as long as the object lives.
class ForcedMMX {
public:
    explicit ForcedMMX(bool answer);
    ForcedMMX(const ForcedMMX&) = delete;
    ForcedMMX& operator=(const ForcedMMX&) = delete;
    ~ForcedMMX();

private:
    bool mPrevious;
};

enum class CopyPath {
    // 128-byte blocks with stores that bypass the cache.
    Streaming,
    // 64-byte blocks of 8-byte words.
    Wide,
    Plain,
};

// The widest path that the processor has and that suits the size and both alignments.
CopyPath ChooseCopyPath(const void* destination, const void* source, size_t size,
                        CPUFeatures features);

// The ranges must not overlap. Any thread.
void FastMemCopy(void* destination, const void* source, size_t size);

}  // namespace velmira
