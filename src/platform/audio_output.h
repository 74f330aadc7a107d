#pragma once

namespace velmira {

class Mixer;

// The loudspeakers: between Start and Stop they pull their sound from a mixer, on a thread of their
// own choosing.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // False when there is no device to play on.
    [[nodiscard]] virtual bool Start(Mixer& mixer) = 0;
    // The mixer is no longer in use when this returns.
    virtual void Stop() = 0;
};

}  // namespace velmira
