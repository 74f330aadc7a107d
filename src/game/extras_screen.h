/*
 * Declares the state of the gallery screen: a mode, group and page that together name the
 * thumbnails shown, and a player position that doesn't depend on them.
 */
#pragma once

#include <string>

#include "game/menu_screen.h"
#include "game/menu_setup.h"

namespace velmira {

struct ExtrasRecord {
    // Started again on leaving, unless it is sounding already.
    std::string musicToRestore;
};

// The gallery: thumbnails by group and page that open the picture viewer or replay a scene, and a
// player for the title's music.
class CDIBOmakeScreen final : public MenuScreen {
public:
    static bool SetupStatic(CFileJoin& scenarios);
    static const ExtrasSetup& Setup() { return SharedSetup<ExtrasSetup>(); }

    CDIBOmakeScreen(Host& host, CBaseGame* parent);

    [[nodiscard]] bool Initialize(const ExtrasRecord& record);
    void Release() override;

    void Draw(CDIBImage& target) override;
    void CopyImage(CDIBImage& target) override;
    void OnChangeScreen1st() override;

private:
    enum class Mode { Pictures, Scenes };

    void MoveMenu() override;
    void OnDecide(int id) override;
    void OnCancel() override;

    const ExtrasSetup::Mode& Layout() const { return LayoutOf(mGalleryMode); }
    const std::string& ThumbnailSprite() const;
    static const ExtrasSetup::Mode& LayoutOf(Mode mode);
    int EntryCount() const;
    bool IsUnlocked(int entry) const;
    // False if a picture can't be read, which leaves the old mode in place, or if a control can't
    // be made, which doesn't.
    bool ChangeMode(Mode mode);
    [[nodiscard]] bool RemakeGalleryControls();
    void ChangeChar(int group);
    void ChangePage(int page);

    void OnCtrlSum(int position);
    void OpenViewer(int entry);
    int LoadSeenPictures(int entry);
    void ReplayScene(int entry);

    void FindPlayingTitle();
    void OperatePlayer(int id);
    void SelectTitle(int title);
    void SetPlaying(bool playing);
    // Empty while the player is stopped.
    std::string PlayingMusic() const;
    Quad LabelQuad() const;

    ExtrasRecord mRecord;
    SpriteHandle mMusicLabels;
    Mode mGalleryMode = Mode::Pictures;
    int mGroup = 0;
    int mPage = 0;
    // Below mTitleCount, except that both are 0 for an empty list.
    int mTitle = 0;
    int mTitleCount = 0;
    // Changes only through SetPlaying, which keeps the Play and Stop buttons in step.
    bool mPlaying = false;
};

}  // namespace velmira
