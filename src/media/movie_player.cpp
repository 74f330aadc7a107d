/*
 * Streams a movie from its file through a decoder into a renderer's picture and presents that
 * picture. Initialize must come first, since Play uses the clock, the data source and the end
 * frame that it sets up. While a movie plays, Move polls the decoder for the end and Draw fetches
 * and shows frames. Stop keeps the decoder and the renderer, so Redraw can still show the last
 * picture; Cleanup drops both.
 */
#include "media/movie_player.h"

#include "base/trace.h"
#include "media/data_streams.h"
#include "media/movie_renderers.h"
#include "media/sound_device.h"
#include "media/volume.h"
#include "platform/case_blind_folder.h"
#include "platform/clock.h"
#include "platform/movie_decoder.h"
#include "platform/surface.h"
#include "resources/file_join.h"

namespace velmira {
namespace {

constexpr int kMaxFrameWaitMs = 100;
constexpr int kPausedFrameMs = 30;

std::optional<FileWindow> OpenMovie(CFileJoin& data, std::string_view name) {
    // A member of the data source wins over a loose file of the same name.
    if (std::optional<FileWindow> member = data.OpenWindow(name)) return member;
    const std::optional<Path> path = CaseBlindFolder(".").Find(name);
    return path ? FileWindow::Open(*path) : std::nullopt;
}

}  // namespace

CVideoPlayer::CVideoPlayer() = default;

CVideoPlayer::~CVideoPlayer() = default;

bool CVideoPlayer::Initialize(Clock& clock, CFileJoin& data, CDSound* device) {
    TRACE_CALL();
    Cleanup();
    mClock = &clock;
    mData = &data;
    mDevice = device;
    mpEndFrame = std::make_unique<CDIBImage>();
    return mpEndFrame->Create(kScreenWidth, kScreenHeight);
}

bool CVideoPlayer::Play(std::string_view name, bool grab) {
    TRACE_CALL();
    Cleanup();
    mGrab = grab;
    std::optional<FileWindow> file = OpenMovie(*mData, name);
    if (!file || !Setup(std::make_unique<CFileJoinStream>(std::move(*file)))) return false;
    mpEndFrame->FillFull(0);
    // Each Play opens a new decoder, so the stored volume has to be handed over again.
    mpDecoder->SetVolume(AttenuationOf(mVolume));
    mpDecoder->Run();
    mFinished = false;
    mPlaying = true;
    return true;
}

bool CVideoPlayer::Setup(std::unique_ptr<ByteStream> stream) {
    TRACE_CALL();
    // The renderer comes first because the decoder is opened with a reference to it. Cleanup
    // destroys them in the opposite order.
    mpRenderer = std::make_unique<CGrabD3DRenderer>();
    mpDecoder = MovieDecoder::Open(std::move(stream), *mpRenderer, *mClock,
                                   mDevice ? &mDevice->GetMixer() : nullptr);
    return mpDecoder != nullptr;
}

void CVideoPlayer::Move(int) {
    TRACE_CALL();
    // With no movie playing, Running stands in for the state and leaves mFinished as it was.
    const MovieState state = mPlaying ? mpDecoder->Poll() : MovieState::Running;
    // A movie that completes keeps mPlaying set, so Draw goes on presenting its last picture.
    if (state == MovieState::Aborted) Stop();
    // A movie that broke off is over too, or its screen would wait for ever.
    mFinished |= state != MovieState::Running;
}

void CVideoPlayer::Draw(Surface& window) {
    TRACE_CALL();
    if (!mPlaying) return;
    if (mPause.IsPaused()) {
        mClock->Sleep(kPausedFrameMs);
    } else {
        // If no frame arrives within the wait, CopyFrame copies nothing and the previous picture
        // is presented again.
        if (!mpRenderer->HasNewFrame()) mpDecoder->WaitForFrame(kMaxFrameWaitMs);
        mpRenderer->CopyFrame();
    }
    Redraw(window);
}

void CVideoPlayer::Redraw(Surface& window) const {
    TRACE_CALL();
    if (mpRenderer) window.Present(mpRenderer->Picture(), std::span(&kScreenRect, 1));
}

void CVideoPlayer::Stop() {
    TRACE_CALL();
    if (mPlaying) {
        UpdateEndFrame();
        mpDecoder->Pause();
        mPlaying = false;
        mPause.Reset();
    }
}

void CVideoPlayer::Cleanup() {
    TRACE_CALL();
    mpDecoder.reset();
    mpRenderer.reset();
    mPlaying = false;
    mPause.Reset();
}

void CVideoPlayer::SetPause(bool pause) {
    TRACE_CALL();
    // Request changes the pause count, so mPlaying is tested first: requests made while no movie
    // plays are not counted.
    if (!mPlaying || !mPause.Request(pause)) return;
    if (pause) {
        UpdateEndFrame();
        mpDecoder->Pause();
    } else {
        mpDecoder->Run();
    }
}

void CVideoPlayer::SetVolume(int volume) {
    TRACE_CALL();
    mVolume = volume;
    if (mpDecoder) mpDecoder->SetVolume(AttenuationOf(volume));
}

void CVideoPlayer::UpdateEndFrame() {
    TRACE_CALL();
    if (mGrab) mpRenderer->Blt(*mpEndFrame);
}

}  // namespace velmira
