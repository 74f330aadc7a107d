#include "play/real/sound_capture.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <array>
#include <chrono>
#include <utility>

#include "platform/mixer.h"

namespace velmira {
namespace {

// Like a real card, it wakes the player once for each period that the player writes.
constexpr int kChunkFrames = 2048;
constexpr std::chrono::microseconds kChunkTime{int64_t{1'000'000} * kChunkFrames / kMixRate};
// The pipe is the card's buffer, so a large one would make everything be heard late.
constexpr int kPipeBytes = 2 * kChunkFrames * kMixChannels * sizeof(int16_t);

// Open at both ends, so that players can come and go.
Descriptor MakePipe(const Path& path) {
    Checked(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), "mkfifo");
    return {open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC), path.c_str()};
}

}  // namespace

SoundCapture::SoundCapture()
    : mPipe(MakePipe(mFolder / "pipe")),
      mListener([this](const std::stop_token& stop) { Listen(stop); }) {
    fcntl(mPipe.Number(), F_SETPIPE_SZ, kPipeBytes);
    mFolder.WriteText(
        AlsaConfiguration().filename(),
        fmt::format("pcm.default {{ type file; file \"{}\"; format raw; slave.pcm.type null }}\n",
                    (mFolder / "pipe").string()));
}

std::vector<int16_t> SoundCapture::Take() {
    const std::lock_guard lock(mMutex);
    return std::exchange(mHeard, {});
}

void SoundCapture::Listen(const std::stop_token& stop) {
    std::array<int16_t, kChunkFrames * kMixChannels> chunk{};
    for (auto due = std::chrono::steady_clock::now(); !stop.stop_requested(); due += kChunkTime) {
        std::this_thread::sleep_until(due);
        const ssize_t bytes = read(mPipe.Number(), chunk.data(), sizeof chunk);
        if (bytes <= 0) continue;
        const std::lock_guard lock(mMutex);
        mHeard.insert(mHeard.end(), chunk.begin(), chunk.begin() + bytes / sizeof(int16_t));
    }
}

}  // namespace velmira
