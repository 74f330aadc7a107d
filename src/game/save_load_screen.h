#pragma once

#include "game/menu_screen.h"
#include "game/menu_setup.h"

namespace velmira {

enum class SaveLoadMode { Load = 0, Save = 1 };

// Shows the save slots page by page, and saves to or loads the chosen one after a confirmation.
// Whoever opens it for saving makes the thumbnail first.
class CDIBSaveLoadScreen final : public MenuScreen {
public:
    using Button = SaveLoadSetup::Button;
    using enum SaveLoadSetup::Button;

    static bool SetupStatic(CFileJoin& scenarios);
    static const SaveLoadSetup& Setup() { return SharedSetup<SaveLoadSetup>(); }

    CDIBSaveLoadScreen(Host& host, CBaseGame* parent);

    [[nodiscard]] bool Initialize(SaveLoadMode mode);
    int Reaction(int code, int result) override;

private:
    void OnDecide(int id) override;
    void OnCancel() override;

    bool IsSaving() const { return mSaveLoadMode == SaveLoadMode::Save; }
    void ShowPage(int page);
    void UpdateSlotCaption();
    int SlotOf(int id) const;
    void Ask(int slot);
    void SaveChosenSlot();
    void LoadChosenSlot();

    SaveLoadMode mSaveLoadMode = SaveLoadMode::Load;
    int mPage = 0;
    int mChosenSlot = 0;
};

// Saves the game, and tells the player when that fails.
bool SaveGameOrComplain(Host& host, int slot);

}  // namespace velmira
