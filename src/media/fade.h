#pragma once

namespace velmira {

enum class FadeMode { None = 0, In = 1, Out = 2 };

// A linear change of volume that advances with the frame step.
class VolumeFade {
public:
    // A duration of 0 or less means no fade.
    void Start(FadeMode mode, int durationMs);
    void Cancel() { mMode = FadeMode::None; }
    // Makes the next Step jump to the end.
    void RequestFinish() { mFinishRequested = true; }

    FadeMode Mode() const { return mMode; }
    int Scale(int volume) const;

    // One frame of the fade: `apply` sets the volume, and only then does time advance, so the last
    // frame applies the final volume. True when that ended a fade-out.
    template <typename Apply>
    bool Step(int stepMs, Apply apply) {
        TakeFinishRequest();
        if (mMode == FadeMode::None) return false;
        apply();
        return Advance(stepMs);
    }

private:
    void TakeFinishRequest();
    bool Advance(int stepMs);

    FadeMode mMode = FadeMode::None;
    int mDuration = 0;
    int mElapsed = 0;
    bool mFinishRequested = false;
};

}  // namespace velmira
