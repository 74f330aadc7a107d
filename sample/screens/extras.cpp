/*
 * Builds the extras screen: a gallery of pictures and a gallery of scenes, with a music player.
 * Each gallery is a Mode, a table of groups and entries, which AddMode turns into panel records, a
 * backdrop, one thumbnail sheet for each group and a list script. Both galleries and the tune
 * titles write into one setup script, which AddExtras stores last. The part numbers that Controls
 * gives the thumbnails must match the order in which Thumbnails paints them.
 */
#include <algorithm>

#include <fmt/core.h>

#include "game/menu_setup.h"
#include "sample/art/pictures.h"
#include "sample/layout.h"
#include "sample/names.h"
#include "sample/screens/panel.h"
#include "sample/sound/music.h"

namespace velmira::sample {
namespace {

using authoring::Script;
using namespace layout::extras;

constexpr int kSection = static_cast<int>(SetupSection::Extras);
using Item = ExtrasSetup::Item;

struct Entry {
    const char* caption;
    // The first is the thumbnail, and its flag unlocks a gallery entry.
    std::vector<std::string> pictures;
    // Decides what AddMode lists for the entry: the scene if set, the pictures if null. A scene
    // entry's picture serves only as its thumbnail.
    const char* scene = nullptr;
};

struct EntryGroup {
    const char* label;
    std::vector<Entry> entries;
};

struct Mode {
    int index;
    // Starts the name of each file of the mode: CG gives CG_P, CG_C.BMP, CG_B, CGC01P01_P and
    // CGLIST.
    std::string prefix;
    const char* heading;
    const char* otherHeading;
    std::vector<EntryGroup> groups;
};

Mode PictureGallery() {
    using namespace picture;
    return {0,
            "CG",
            "Gallery",
            "Scenes",
            {{"Story",
              {{"A Piece of the Sky", {kStarFalling}},
               {"In the Rock Pool", {kPool}},
               {"A Perfect Fit", {kFoxInLamp}},
               {"Forty Miles of Light", {kBeam}},
               {"Ninety-One Houses", {kLanterns}},
               {"The Fox", {kConstellation}}}},
             {"Places",
              {{"The Harbour", {picture::kDusk, picture::kStorm, picture::kDawn}},
               {"The Shore", {kShore}},
               {"The Lamp Room", {kLampRoom, kDarkRoom}},
               {"The Belfry", {kBelfry}}}}}};
}

Mode SceneGallery() {
    return {1,
            "SCENE",
            "Scenes",
            "Gallery",
            {{"Story",
              {{"The Rock Pool", {picture::kPool}, chapter::kShore},
               {"The Star That Stayed", {picture::kFoxInLamp}, chapter::kStay},
               {"Every Small Light", {picture::kLanterns}, chapter::kHome},
               {"Wick's Light Show", {picture::kNight}, chapter::kTour}}}}};
}

// Two pictures of a locked entry, then three for each entry.
std::vector<Canvas> Thumbnails(const EntryGroup& group) {
    std::vector<Canvas> parts;
    const auto paint = [&](const Entry& entry, std::initializer_list<State> states) {
        for (const State state : states) {
            Canvas& part = parts.emplace_back(Thumbnail(0).Width(), Thumbnail(0).Height());
            // PictureCard keeps a reference to the picture, so the look is called in the same
            // expression that makes it.
            PictureCard(Picture(entry.pictures[0]), entry.caption)(part, state);
        }
    };
    // A locked card shows neither caption nor picture, so one pair serves the whole group. It is
    // painted from the first entry, so a group must not be empty.
    paint(group.entries[0], {State::Disabled, State::DisabledFocused});
    for (const Entry& entry : group.entries) {
        paint(entry, {State::Normal, State::Focused, State::Pressed});
    }
    return parts;
}

// The thumbnails of a page from this number on are hidden on the last page of some group.
int FewestOnAPage(const Mode& mode) {
    int fewest = kThumbnailsPerPage;
    for (const EntryGroup& group : mode.groups) {
        // Subtracting and then adding 1 gives a full page its own size instead of 0. With 4 to a
        // page, 6 entries leave (6 - 1) % 4 + 1 = 2, and 8 entries leave 4.
        const int onLastPage =
            (static_cast<int>(group.entries.size()) - 1) % kThumbnailsPerPage + 1;
        fewest = std::min(fewest, onLastPage);
    }
    return fewest;
}

// In the order of Tab. The engine makes Back and the music buttons once, with the picture gallery's
// setup, and the scene gallery keeps them: so their keys lead only to controls that both have.
Panel Controls(const Mode& mode) {
    Panel panel;
    for (int index = 0; index < kThumbnailsPerPage; ++index) {
        // Place, not Add, because these pictures are in the group's sheet and not in the panel's.
        // Parts 0 and 1 are the shared locked card, for the two disabled states; thumbnail 1 has
        // 5, 6 and 7 for the others.
        panel.Place(ExtrasSetup::FirstThumbnail + index, Thumbnail(index),
                    {3 * index + 2, 3 * index + 3, 3 * index + 4, 0, 1});
        if (index >= FewestOnAPage(mode)) panel.MayHide(ExtrasSetup::FirstThumbnail + index);
    }
    if (mode.groups.size() > 1) {
        for (int index = 0; index < std::ssize(mode.groups); ++index) {
            panel.Add(ExtrasSetup::FirstGroup + index, Group(index), Tab(mode.groups[index].label));
        }
    }
    panel.Add(ExtrasSetup::MusicPrevious, kPreviousTune,
              IconButton("M 7 -7 L 7 7 L -4 0 Z M -7 -7 L -4 -7 L -4 7 L -7 7 Z"));
    panel.Add(ExtrasSetup::MusicPlay, kPlay, IconButton("M -5 -8 L 8 0 L -5 8 Z"));
    panel.Add(ExtrasSetup::MusicStop, kStop, IconButton(Shape::Box(-6, -6, 12, 12, 1)));
    panel.Add(ExtrasSetup::MusicNext, kNextTune,
              IconButton("M -7 -7 L -7 7 L 4 0 Z M 7 -7 L 4 -7 L 4 7 L 7 7 Z"));
    panel.Add(ExtrasSetup::Back, layout::kBack, Button("Back"));
    panel.Add(ExtrasSetup::ModeSwitch, kSwitchMode, Button(std::string(mode.otherHeading) + " ›"));
    return panel;
}

void AddMode(InstallFolder& folder, Script& setup, const Mode& mode) {
    const ExtrasSetup::ModeItems items = ExtrasSetup::ItemsOf(mode.index);
    const std::string parts = mode.prefix + "_P";
    const std::string hitMap = mode.prefix + "_C.BMP";

    Panel panel = Controls(mode);
    panel.WriteSetup(setup, SetupSection::Extras, items.controls, ExtrasSetup::ControlCount);
    // The engine makes a button even for an only page or group. There is nothing to choose there.
    const authoring::Params invisible(kCtrlStates, panel.AddPart(Canvas(1, 1)));
    // These ids have no control in the panel, so WriteSetup gave them nothing but a jump row that
    // leads nowhere.
    const auto hide = [&](int id) {
        setup.Setup(kSection, items.controls.hitNo + id, id)
            .Setup(kSection, items.controls.parts + id, invisible);
    };
    hide(ExtrasSetup::FirstPage);
    // Pairs with the test in Controls, which places group tabs only from two groups up.
    if (mode.groups.size() == 1) hide(ExtrasSetup::FirstGroup);
    setup.Setup(kSection, items.parts, parts)
        .Setup(kSection, items.hitMap, hitMap)
        .Setup(kSection, items.thumbnailsPerPage, kThumbnailsPerPage)
        .Setup(kSection, items.groups, mode.groups.size())
        .Setup(kSection, items.labelPos, kTuneName.left, kTuneName.top);
    panel.Write(folder, parts, hitMap);
    folder.AddSprite(mode.prefix + "_B", MenuBase(mode.heading));

    Script list;
    int index = 0;
    for (const EntryGroup& group : mode.groups) {
        for (const Entry& entry : group.entries) {
            if (entry.scene) {
                list.ListScene(index, entry.scene);
            } else {
                list.ListPicture(index, entry.pictures);
            }
        }
        // The list counts groups from 0 and the sheets from 1, so the increment comes after the
        // entries are listed: group 0 of the pictures goes into CGC01P01_P. The page is fixed at
        // 01, and that sheet holds all entries of the group.
        folder.AddSheet(fmt::format("{}C{:02}P01_P", mode.prefix, ++index), Thumbnails(group));
    }
    folder.AddScript(mode.prefix + "LIST", list);
}

void AddMusicPlayer(InstallFolder& folder, Script& setup) {
    std::vector<Canvas> labels;
    for (const Piece& piece : Pieces()) {
        // Read before the label is added, labels.size() is the number of the label to come, so
        // title and label share it.
        setup.Setup(kSection, Item::MusicTitles, labels.size(), piece.name);
        Canvas& label = labels.emplace_back(kTuneName.Width(), kTuneName.Height());
        label.Text(piece.title, {4, Middle(label).y}, {20, kPeach, Align::Left, true});
    }
    setup.Setup(kSection, Item::MusicTitles, labels.size(), "");
    folder.AddSheet("MUSIC_P", labels);
}

}  // namespace

void AddExtras(InstallFolder& folder) {
    Script setup;
    setup.Setup(kSection, Item::UnlockAll, false);
    AddMusicPlayer(folder, setup);
    AddMode(folder, setup, PictureGallery());
    AddMode(folder, setup, SceneGallery());
    folder.AddScript("OMAKE", setup);
}

}  // namespace velmira::sample
