/*
 * Decodes a silent movie, held whole in memory, into the sprite's own pixels. Read builds the
 * renderer and the decoder, takes a first picture and starts the movie; after that Move polls the
 * decoder, handles the end and copies the newest frame. Move acts once and then waits for
 * ClearMoved.
 */
#include "media/movie_sprite.h"

#include "base/trace.h"
#include "media/data_streams.h"
#include "media/movie_renderers.h"
#include "platform/movie_decoder.h"
#include "resources/file_join.h"

namespace velmira {

CDIBMovie::CDIBMovie() = default;

CDIBMovie::~CDIBMovie() = default;

std::unique_ptr<CDIBMovie> CDIBMovie::Make(Clock& clock, CFileJoin& data, std::string_view name) {
    auto movie = std::make_unique<CDIBMovie>();
    // Initialize must run first, since Read uses the data source and the clock that it stores.
    return movie->Initialize(clock, data) && movie->Read(name) ? std::move(movie) : nullptr;
}

bool CDIBMovie::Initialize(Clock& clock, CFileJoin& data) {
    TRACE_CALL();
    Release();
    mClock = &clock;
    mData = &data;
    return true;
}

void CDIBMovie::Release() {
    TRACE_CALL();
    Cleanup();
}

void CDIBMovie::Cleanup() {
    TRACE_CALL();
    // The decoder was opened with a reference to the renderer, so it goes first.
    mpDecoder.reset();
    mpRenderer.reset();
    mPlaying = false;
}

bool CDIBMovie::Read(std::string_view name) {
    TRACE_CALL();
    Cleanup();
    std::optional<Bytes> image = mData->ReadMember(name);
    if (!image || !Setup(std::move(*image))) return false;
    SetName(name);
    // Taken here so that the sprite needn't wait for its first Move to have a picture.
    mpRenderer->CopyFrame();
    mpDecoder->Run();
    mMoved = false;
    mPause.Reset();
    mPlaying = true;
    return true;
}

bool CDIBMovie::Setup(Bytes image) {
    TRACE_CALL();
    // The renderer keeps a reference to this sprite and writes into it, so the sprite must stay at
    // its address.
    mpRenderer = std::make_unique<CGrabRenderer>(*this);
    mpDecoder = MovieDecoder::Open(std::make_unique<MemoryStream>(std::move(image)), *mpRenderer,
                                   *mClock, nullptr);
    return mpDecoder != nullptr;
}

void CDIBMovie::Move(int) {
    TRACE_CALL();
    if (!mpDecoder || mMoved) return;
    const MovieState state = mpDecoder->Poll();
    if (state == MovieState::Complete) {
        OnComplete();
    } else if (state == MovieState::Aborted) {
        Stop();
    }
    // Tested after the poll, because Stop may just have cleared mPlaying.
    if (mPlaying && !mPause.IsPaused()) mpRenderer->CopyFrame();
    mMoved = true;
}

void CDIBMovie::OnComplete() {
    // With a count of 2, the first end leaves 1 and the second 0, and both rewind; the third
    // returns here. A negative count is never lowered, so it never runs out.
    if (mLoopsLeft == 0) return;
    if (mLoopsLeft > 0) --mLoopsLeft;
    mpDecoder->Rewind();
}

void CDIBMovie::Stop() {
    TRACE_CALL();
    if (mPlaying) {
        mpDecoder->Pause();
        mPlaying = false;
        mPause.Reset();
    }
}

void CDIBMovie::SetPause(bool pause) {
    TRACE_CALL();
    if (!mPlaying || !mPause.Request(pause)) return;
    if (pause) {
        mpDecoder->Pause();
    } else {
        mpDecoder->Run();
    }
}

void CDIBMovie::SetRate(float rate) {
    TRACE_CALL();
    if (mpDecoder) {
        mRate = rate;
        mpDecoder->SetRate(rate);
    }
}

void CDIBMovie::SetLoop(int count) {
    TRACE_CALL();
    // Without a decoder the count is dropped, so a movie has to be read first.
    if (mpDecoder) {
        mLoopsLeft = count;
        mpDecoder->Rewind();
        mpDecoder->Run();
    }
}

}  // namespace velmira
