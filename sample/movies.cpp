/*
 * Renders the title's three films frame by frame, each from a function that paints the picture for
 * a given progress. Film turns seconds into frames and hands them to the MPEG writer together with
 * the sound. Sequence joins several such functions into one and rescales progress for each, so a
 * shot is written as if it ran alone. The opening and the ending are made in jobs of their own,
 * the small film on the calling thread.
 */
#include <algorithm>
#include <cmath>

#include "authoring/mpeg_writer.h"
#include "sample/art/pictures.h"
#include "sample/art/scenery.h"
#include "sample/install_folder.h"
#include "sample/names.h"
#include "sample/screens/widgets.h"
#include "sample/sound/music.h"

namespace velmira::sample {
namespace {

constexpr int kFramesPerSecond = 25;
constexpr Size kScreenSize{kScreenWidth, kScreenHeight};

// Paints a stretch of film; `progress` runs from 0 to 1.
using Shot = std::function<void(Canvas&, double progress)>;

Bytes Film(Size size, double seconds, const Shot& shot, authoring::Pcm sound = {}) {
    const int frames = static_cast<int>(seconds * kFramesPerSecond);
    return authoring::WriteMpeg({
        .size = size,
        .frameCount = frames,
        .paint =
            [&](int frame, std::span<uint32_t> pixels) {
                Canvas canvas(size.width, size.height);
                // Dividing by the number of frames keeps progress below 1: 15 seconds make 375
                // frames, and the last is at 374 / 375. Sequence relies on this, since a progress
                // of 1 would give an index past its last shot.
                shot(canvas, static_cast<double>(frame) / frames);
                std::ranges::copy(canvas.Pixels(), pixels.begin());
            },
        .framesPerSecond = kFramesPerSecond,
        .quantiser = 2,
        .sound = std::move(sound),
    });
}

// Equally long shots that dissolve into each other, out of the dark and back into it.
Shot Sequence(std::vector<Shot> shots) {
    return [shots = std::move(shots)](Canvas& canvas, double progress) {
        constexpr double kDissolve = 0.2;
        const double position = progress * static_cast<double>(shots.size());
        const auto index = static_cast<size_t>(position);
        const double within = position - static_cast<double>(index);
        // A shot goes on moving while the next one dissolves in, so its own progress is spread
        // over 1.2 turns. It reaches 1 / 1.2 = 0.83 at the end of its turn and covers the rest
        // beneath the dissolve. The last shot has no successor and stops at 0.83.
        shots[index](canvas, within / (1 + kDissolve));
        if (within < kDissolve) {
            Canvas before;
            before.Wash(kBlack);
            // The first shot has none before it, so the plain black canvas makes it rise out of
            // the dark.
            if (index > 0) shots[index - 1](before, (1 + within) / (1 + kDissolve));
            canvas.Draw(before, {}, 1 - Ease(within, 0, kDissolve));
        }
        if (index + 1 == shots.size()) canvas.Wash(kBlack.Faded(Ease(within, 0.82, 0.98)));
    };
}

void PaintZoomed(Canvas& canvas, const char* name, Spot towards, double scale) {
    // Moving the origin to the point and drawing the picture back by the same amount keeps that
    // point still while the rest grows or shrinks around it. Callers keep the scale above 1, so
    // that the picture's edges stay off the screen.
    const auto zoomed = canvas.At(towards, scale);
    canvas.Draw(Picture(name), {-towards.x, -towards.y});
}

void PaintCaption(Canvas& canvas, const std::string& text, double progress) {
    // Only the letters fade. They are nearly gone at 0.83, when the next shot starts to dissolve
    // in.
    const double opacity = Ease(progress, 0.12, 0.28) * (1 - Ease(progress, 0.74, 0.86));
    canvas.Fill(Shape::Box(0, 440, kScreenWidth, 160),
                Paint::Down(440, 560, {kInk.Faded(0), kInk.Faded(0.75)}));
    canvas.Text(text, {400, 546}, {.size = 30, .colour = kCream.Faded(opacity), .italic = true});
}

void Evening(Canvas& canvas, double progress) {
    PaintZoomed(canvas, picture::kDusk, {60, 300}, 1.22 - 0.2 * progress);
    PaintCaption(canvas, "One town. One lighthouse.", progress);
}

void Nightfall(Canvas& canvas, double progress) {
    PaintZoomed(canvas, picture::kNight, {640, 160}, 1.01 + 0.14 * progress);
    // The range ends beyond 1, so the star is still moving when the shot is over.
    const double flown = Ease(progress, 0, 1.1);
    PaintFallingStar(canvas, {-60 + 200 * flown, -40 + 10 * flown},
                     {-20 + 640 * flown, -20 + 170 * std::pow(flown, 1.4)});
    PaintCaption(canvas, "One star, leaning out too far.", progress);
}

void Friends(Canvas& canvas, double progress) {
    // Painted once and reused, as this function runs for each frame.
    static const Canvas nell = NellSprite(Face::Happy);
    static const Canvas wick = WickSprite(Face::Happy);
    PaintZoomed(canvas, picture::kShore, {400, 200}, 1.12 - 0.1 * progress);
    // Fast at first, then settling: halfway through the shot this is 1 - 0.5^4 = 0.94, and Nell
    // stands at about x 104 of her final 110.
    const double arrived = 1 - std::pow(1 - progress, 4);
    canvas.Draw(nell, {20 + 90 * arrived, 50}, Ease(progress, 0.05, 0.25));
    canvas.Draw(wick, {480 - 80 * arrived, 90 + 8 * std::sin(progress * 9)},
                Ease(progress, 0.15, 0.35));
    PaintCaption(canvas, "One night to put it right.", progress);
}

void TitleCard(Canvas& canvas, double progress) {
    static const Canvas logo = Logo();
    // As the last shot this ends at progress 0.83, which takes the scene from 0.55 to about 0.97.
    canvas.Draw(NightWatch(0.55 + 0.5 * progress));
    canvas.Draw(logo, {40, 50}, Ease(progress, 0.1, 0.35));
}

void Farewell(Canvas& canvas, double progress) {
    PaintZoomed(canvas, picture::kDawn, {484, 330}, 1.25 - 0.24 * progress);
    const double shown = Ease(progress, 0.12, 0.3);
    const Colour veil = kIndigo.Faded(shown);
    canvas.Wash(Paint::Down(0, 400, {veil, veil.Faded(0.8), veil.Faded(0)}));
    canvas.Text("The End", {390, 110}, {.size = 68, .colour = kCream.Faded(shown), .italic = true});
    canvas.Text("Thank you for keeping the light.", {390, 176},
                {.size = 24, .colour = kCream.Faded(Ease(progress, 0.3, 0.45))});
}

void SmallNightWatch(Canvas& canvas, double progress) {
    canvas.Draw(NightWatch(progress).Resized(canvas.width(), canvas.height()));
}

}  // namespace

void AddMovies(InstallFolder& folder) {
    // Each length goes to both the film and its music, so that they end together.
    constexpr double kOpeningSeconds = 15;
    constexpr double kEndingSeconds = 7;
    // The job may still run after this function has returned, so any local variable it needs must
    // be captured by value. The folder belongs to the caller.
    folder.Start([&] {
        folder.Add(
            DataSource::Data, movie::kOpening,
            Film(kScreenSize, kOpeningSeconds, Sequence({Evening, Nightfall, Friends, TitleCard}),
                 OpeningMusic(kOpeningSeconds)));
    });
    folder.Start([&] {
        folder.Add(
            DataSource::Data, movie::kEnding,
            Film(kScreenSize, kEndingSeconds, Sequence({Farewell}), EndingMusic(kEndingSeconds)));
    });
    folder.Add(DataSource::Data, movie::kNightWatch, Film({400, 300}, 4, SmallNightWatch));
}

}  // namespace velmira::sample
