#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace velmira {

class ByteReader;
class ByteWriter;
class CInput;

// The timer that ATIMES starts and AWAIT waits for, and the keys that were pressed meanwhile.
class WaitTimer {
public:
    // Left button, right button, Enter, Escape, Space.
    static constexpr size_t kKeyCount = 5;
    using Keys = std::array<bool, kKeyCount>;

    // Forgets the keys. A negative limit never passes.
    void Start(int limit);
    void Move(const CInput& input, int step);
    void Expire() { mElapsed = mLimit; }

    bool HasExpired() const { return mElapsed >= mLimit; }
    const Keys& PressedKeys() const { return mPressed; }
    bool WasAnyKeyPressed() const { return mPressed != Keys{}; }

    // The limit and the elapsed time, 32 bits each. The keys aren't saved.
    void Save(ByteWriter& out) const;
    void Load(ByteReader& in);

private:
    static constexpr uint32_t kNoLimit = 0xFFFFFFFF;

    uint32_t mLimit = 0;
    uint32_t mElapsed = 0;
    Keys mPressed{};
};

}  // namespace velmira
