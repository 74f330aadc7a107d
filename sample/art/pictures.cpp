/*
 * Paints the full-screen pictures lazily and hands them to the install folder. A fixed table maps
 * names to deferred futures, and Picture runs or awaits the painter behind a name. AddPictures
 * starts one task for each entry, so tasks and other callers share the same finished canvases.
 */
#include "sample/art/pictures.h"

#include <future>
#include <map>

#include "sample/install_folder.h"
#include "sample/names.h"

namespace velmira::sample {
namespace {

// Deferred means that the painter runs inside the first get(), in the thread that calls it, and
// not here.
std::shared_future<Canvas> OnDemand(Canvas (*paint)()) {
    return std::async(std::launch::deferred, paint);
}

const std::map<std::string_view, std::shared_future<Canvas>>& Pictures() {
    static const std::map<std::string_view, std::shared_future<Canvas>> pictures{
        {picture::kDusk, OnDemand(HarbourAtDusk)},
        {picture::kNight, OnDemand(HarbourAtNight)},
        {picture::kStorm, OnDemand(HarbourInStorm)},
        {picture::kDawn, OnDemand(HarbourAtDawn)},
        {picture::kShore, OnDemand(Shore)},
        {picture::kLampRoom, OnDemand(LampRoom)},
        {picture::kDarkRoom, OnDemand(DarkLampRoom)},
        {picture::kBelfry, OnDemand(Belfry)},
        {picture::kStarFalling, OnDemand(StarFalling)},
        {picture::kPool, OnDemand(FoxInThePool)},
        {picture::kFoxInLamp, OnDemand(FoxInTheLamp)},
        {picture::kBeam, OnDemand(BeamOverTheSea)},
        {picture::kLanterns, OnDemand(TownOfLanterns)},
        {picture::kConstellation, OnDemand(FoxConstellation)},
        {picture::kTitle, OnDemand(TitlePicture)},
    };
    return pictures;
}

}  // namespace

// An unknown name throws std::out_of_range. The reference stays valid because the static table
// keeps the shared result alive.
const Canvas& Picture(std::string_view name) {
    // Threads may only wait for one result through copies of their own.
    return std::shared_future(Pictures().at(name)).get();
}

void AddPictures(InstallFolder& folder) {
    for (const auto& entry : Pictures()) {
        // The task holds `folder` by reference, so the folder must outlive it.
        folder.Start(
            [&folder, name = std::string(entry.first)] { folder.AddSprite(name, Picture(name)); });
    }
    // These sprites are painted right here, in the calling thread.
    for (const Face face :
         {Face::Calm, Face::Happy, Face::Surprised, Face::Worried, Face::Resolute}) {
        folder.AddSprite(NellName(face), NellSprite(face), SpriteCoding::Sgd);
        folder.AddSprite(WickName(face), WickSprite(face), SpriteCoding::Sgd);
    }
}

}  // namespace velmira::sample
