/*
 * Runs the gallery and its music player. Controls with ids below ModeSwitch are added once by
 * Initialize; the rest belong to the current mode, and ChangeMode remakes them from its layout.
 * Choices run downwards: a new mode selects a group, a new group goes to page 0, and a new page
 * refreshes the thumbnails. A chosen thumbnail opens a scenario screen with sceneReplay set in the
 * shared state. The player keeps its own title and playing flag, and the record's music comes back
 * on leaving.
 */
#include "game/extras_screen.h"

#include <algorithm>

#include "base/trace.h"
#include "game/navigation.h"
#include "game/snr_screen.h"
#include "graphics/back_buffer.h"
#include "media/bgm_buffer.h"
#include "scenario/snr_vvram.h"
#include "services/save_data.h"

namespace velmira {

using enum ExtrasSetup::Control;

bool CDIBOmakeScreen::SetupStatic(CFileJoin& scenarios) {
    TRACE_CALL();
    return ReadSharedSetup<ExtrasSetup>(scenarios);
}

CDIBOmakeScreen::CDIBOmakeScreen(Host& host, CBaseGame* parent)
    : MenuScreen(host, parent, "CDIBOmakeScreen") {}

bool CDIBOmakeScreen::Initialize(const ExtrasRecord& record) {
    TRACE_CALL();
    mRecord = record;
    mGroup = 0;
    const ExtrasSetup::Mode& layout = Setup().pictures;
    // Ids count from 0 and equal the index in controls, so these are the buttons that both modes
    // share. They take the picture mode's layout.
    const auto fixedButtons = std::span(layout.controls).first(ModeSwitch);
    if (!InitializeImages() || !ReadSprite(mMusicLabels, Setup().musicLabels) ||
        !AddButtons(fixedButtons, layout.parts, layout.hitMap, Back)) {
        return false;
    }
    // Comes after AddButtons, because it switches Play and Stop on or off and a control that
    // doesn't exist is passed over.
    FindPlayingTitle();
    return ChangeMode(Mode::Pictures);
}

void CDIBOmakeScreen::Release() {
    TRACE_CALL();
    MenuScreen::Release();
    mMusicLabels.Reset();
}

void CDIBOmakeScreen::Draw(CDIBImage& target) {
    TRACE_CALL();
    MenuScreen::Draw(target);
    mMusicLabels->StretchBltBlend(target, LabelQuad());
}

// A screen laid over this one copies its background from here, so the label must be in the copy
// too.
void CDIBOmakeScreen::CopyImage(CDIBImage& target) {
    TRACE_CALL();
    MenuScreen::CopyImage(target);
    mMusicLabels->StretchBltBlend(target, LabelQuad());
}

// A replay that is left halfway would otherwise go on sounding.
void CDIBOmakeScreen::OnChangeScreen1st() {
    TRACE_CALL();
    ClearAfterStory();
}

void CDIBOmakeScreen::MoveMenu() {
    MenuScreen::MoveMenu();
    // The label isn't a control, so its area is added here, after the decision that may have
    // changed the title.
    host().BackBuffer().AddRGN(LabelQuad());
}

void CDIBOmakeScreen::OnDecide(int id) {
    TRACE_CALL();
    // Tested from the highest range down, so each test needs only its lower bound: FirstGroup + 2
    // fails the first, passes the second and gives group 2.
    if (id >= FirstThumbnail) {
        OnCtrlSum(id - FirstThumbnail);
    } else if (id >= FirstGroup) {
        ChangeChar(id - FirstGroup);
    } else if (id >= FirstPage) {
        ChangePage(id - FirstPage);
    } else if (id == ModeSwitch) {
        ChangeMode(mGalleryMode == Mode::Pictures ? Mode::Scenes : Mode::Pictures);
    } else if (id == Back) {
        OnCancel();
    } else {
        OperatePlayer(id);
    }
}

void CDIBOmakeScreen::OnCancel() {
    TRACE_CALL();
    const int fade = Setup().backFade;
    ScreenChange change = SingleFade(fade);
    // Music that is sounding already needs no change, and goes on without a break.
    if (!host().Music().CheckPlaying(mRecord.musicToRestore)) {
        change.music = ReplaceMusic(mRecord.musicToRestore, fade / 2, fade / 2);
    }
    host().Flow().ReturnScreen(change);
}

const ExtrasSetup::Mode& CDIBOmakeScreen::LayoutOf(Mode mode) {
    return mode == Mode::Pictures ? Setup().pictures : Setup().scenes;
}

const std::string& CDIBOmakeScreen::ThumbnailSprite() const {
    return Layout().thumbnailSprites[mGroup][mPage];
}

int CDIBOmakeScreen::EntryCount() const {
    const Gallery& gallery = host().SaveData().GetGallery();
    return static_cast<int>(mGalleryMode == Mode::Pictures ? gallery.Pictures(mGroup).size()
                                                           : gallery.Scenes(mGroup).size());
}

bool CDIBOmakeScreen::IsUnlocked(int entry) const {
    if (Setup().unlockAll) return true;
    const Gallery& gallery = host().SaveData().GetGallery();
    // A picture is unlocked by its variant 0 alone: having seen only a later variant leaves it
    // locked.
    return mGalleryMode == Mode::Pictures ? gallery.IsPictureSeen(mGroup, entry, 0)
                                          : gallery.IsSceneSeen(mGroup, entry);
}

bool CDIBOmakeScreen::ChangeMode(Mode mode) {
    TRACE_CALL();
    // Read first, so that a mode without its pictures leaves the screen as it is.
    SpriteHandle base;
    SpriteHandle parts;
    if (!ReadSprite(base, LayoutOf(mode).base) || !ReadSprite(parts, LayoutOf(mode).parts)) {
        return false;
    }

    mGalleryMode = mode;
    mPage = 0;
    // The modes may differ in groups: group 5 goes back to 0 when the new mode has 3.
    if (mGroup >= Layout().groups) mGroup = 0;
    // A control that can't be made doesn't stop the repaint below; it only makes the result false.
    // The controls come first, as ShowOverParent draws them into the picture.
    const bool complete = RemakeGalleryControls();
    ChangeChar(mGroup);
    return ShowOverParent(Layout().base) && complete;
}

bool CDIBOmakeScreen::RemakeGalleryControls() {
    const ExtrasSetup::Mode& layout = Layout();
    // Clears the whole range, since the old mode may have had more groups or thumbnails than the
    // new one adds.
    for (int id = ModeSwitch; id < ExtrasSetup::ControlCount; ++id) DeleteControl(id);

    const auto add = [&](int firstId, int endId, const std::string& partsName) {
        for (int id = firstId; id < endId; ++id) {
            if (!AddControl(layout.controls[id].Record(id, partsName, layout.hitMap))) return false;
        }
        return true;
    };
    // The first run covers the mode switch, the page tabs and the groups in use, as their ids
    // follow one another.
    return add(ModeSwitch, FirstGroup + layout.groups, layout.parts) &&
           add(FirstThumbnail, FirstThumbnail + layout.thumbnailsPerPage, ThumbnailSprite());
}

void CDIBOmakeScreen::ChangeChar(int group) {
    TRACE_CALL();
    mGroup = group;
    ShowTabs(FirstGroup, Layout().groups, Layout().groups, mGroup);
    ChangePage(0);
}

void CDIBOmakeScreen::ChangePage(int page) {
    TRACE_CALL();
    mPage = page;
    const int entries = EntryCount();
    const int perPage = Layout().thumbnailsPerPage;
    // Rounds up: 13 entries at 12 a page give (13 + 11) / 12 = 2 tabs, and no entries give 0.
    ShowTabs(FirstPage, ExtrasSetup::kMaxPages, (entries + perPage - 1) / perPage, mPage);

    // Ends at the first id without a control, so the thumbnails need consecutive ids from
    // FirstThumbnail on.
    for (int position = 0; auto* thumbnail = GetCtrl(FirstThumbnail + position); ++position) {
        const int entry = mPage * perPage + position;
        thumbnail->SetShow(entry < entries);
        thumbnail->SetParts(ThumbnailSprite());
        thumbnail->SetEnable(IsUnlocked(entry));
    }
}

void CDIBOmakeScreen::OnCtrlSum(int position) {
    TRACE_CALL();
    const int entry = mPage * Layout().thumbnailsPerPage + position;
    if (entry >= EntryCount()) return;

    // The picture viewer is a scenario too, and must also end by coming back here.
    host().SaveData().State().sceneReplay = true;
    if (mGalleryMode == Mode::Pictures) {
        OpenViewer(entry);
    } else {
        ReplayScene(entry);
    }
}

void CDIBOmakeScreen::OpenViewer(int entry) {
    const ExtrasSetup& setup = Setup();
    auto viewer = MakeScreen<CDIBSnrScreen>(
        host(), this, ScenarioStart{.file = setup.viewerScenario, .music = PlayingMusic()});
    if (!viewer) return;
    CopyImage(viewer->Pages().GetFrontImage());
    // The viewer reports the whole state as the change takes it on; what it is to show follows.
    CDIBSnrScreen& shown = *viewer;
    // The change takes the viewer over, so only the reference still reaches it, and it is used
    // only after success.
    if (!host().Flow().ChangeScreen(SingleFade(setup.viewerFade), std::move(viewer),
                                    ScreenStack::Push)) {
        return;
    }
    shown.SetVariable(setup.countVariable, LoadSeenPictures(entry));
    shown.SetVariable(setup.groupVariable, mGroup);
    shown.SetVariable(setup.entryVariable, entry);
}

// Fills the image slots from 0 on, and returns how many that took.
int CDIBOmakeScreen::LoadSeenPictures(int entry) {
    const Gallery& gallery = host().SaveData().GetGallery();
    const Gallery::Picture& names = gallery.Pictures(mGroup)[entry];
    auto& images = host().SaveData().State().images;

    int count = 0;
    for (int variant = 0; variant < std::ssize(names) && !names[variant].empty(); ++variant) {
        // The count never passes the variant, so a picture lands in a slot already cleared: with
        // variants 0 and 2 of three seen, slots 0 and 1 are filled, slot 2 stays empty and the
        // result is 2.
        images[variant].Reset();
        if (gallery.IsPictureSeen(mGroup, entry, variant)) {
            images[count++] = host().Sprites().Read(names[variant]);
        }
    }
    return count;
}

void CDIBOmakeScreen::ReplayScene(int entry) {
    const auto [out, in] = Setup().replayFades;
    const std::string& scene = host().SaveData().GetGallery().Scenes(mGroup)[entry];
    PushScreen<CDIBSnrScreen>(*this, FadeThroughBlack(out, in, StopMusic(out)),
                              ScenarioStart{.file = scene, .music = PlayingMusic()});
}

void CDIBOmakeScreen::FindPlayingTitle() {
    const auto& titles = Setup().musicTitles;
    // The list ends at its first empty name, even if more names follow.
    const auto end = std::ranges::find_if(titles, &std::string::empty);
    // Music that was read and then stopped still has its name, but isn't playing.
    const auto playing = std::find_if(titles.begin(), end, [&](const std::string& name) {
        return host().Music().CheckPlaying(name);
    });

    mTitleCount = static_cast<int>(end - titles.begin());
    mTitle = playing == end ? 0 : static_cast<int>(playing - titles.begin());
    // With no title of the list playing, this also stops whatever other music is on.
    SetPlaying(playing != end);
}

// An empty list has nothing to play or to step through.
void CDIBOmakeScreen::OperatePlayer(int id) {
    if (mTitleCount == 0) return;
    switch (id) {
        // Adding the count before stepping back keeps the sum from going negative: from title 0 of
        // 10, 9 % 10 is 9.
        case MusicPrevious: SelectTitle(mTitle + mTitleCount - 1); break;
        case MusicNext: SelectTitle(mTitle + 1); break;
        case MusicPlay:
            // Must come first: SelectTitle starts the music only if mPlaying is set.
            SetPlaying(true);
            SelectTitle(mTitle);
            break;
        case MusicStop: SetPlaying(false); break;
    }
}

void CDIBOmakeScreen::SelectTitle(int title) {
    mTitle = title % mTitleCount;
    CBGMBuffer& music = host().Music();
    if (music.Read(Setup().musicTitles[mTitle]) && mPlaying) music.Play(0, true);
}

void CDIBOmakeScreen::SetPlaying(bool playing) {
    mPlaying = playing;
    if (!playing) host().Music().Stop(0);
    EnableControl(MusicPlay, !playing);
    EnableControl(MusicStop, playing);
}

std::string CDIBOmakeScreen::PlayingMusic() const {
    return mPlaying ? Setup().musicTitles[mTitle] : "";
}

Quad CDIBOmakeScreen::LabelQuad() const {
    return mMusicLabels->SetVertex(mTitle, Layout().labelPos.x, Layout().labelPos.y, kNoTint);
}

}  // namespace velmira
