#pragma once

#include <memory>
#include <string>

#include "scenario/snr_base_screen.h"

namespace velmira {

class CDIBMesWnd;
struct FadeTimes;

// The screen on which the story runs: the interpreter with a message window, choices, movies and
// load points. It starts a scenario file, or continues a saved game as it comes into view.
class CDIBSnrScreen final : public CDIBSnrBaseScreen {
public:
    CDIBSnrScreen(Host& host, CBaseGame* parent);
    ~CDIBSnrScreen() override;

    [[nodiscard]] bool Initialize(const ScenarioStart& start) override;
    void Release() override;

    void Move() override;
    void Draw(CDIBImage& target) override;
    void CopyImage(CDIBImage& target) override;
    void OnChangeScreen1st() override;
    void ResetForcusInAll() override;

    // Puts the pages, the reader's place and the text settings into the game state, from where the
    // next save takes them.
    bool Save(int loadPoint) override;
    // Resumes at the state's load point. After a failure the screen can't run.
    [[nodiscard]] bool Load(ByteView state) override;

    // For the choices and the picture viewer, which hand the story their results.
    using CDIBSnrBaseScreen::SetVariable;

    // Only between Initialize and Release.
    CDIBMesWnd& Window() { return *mpMesWnd; }

    // From the picture without the message window.
    void MakeThumbnail();
    void ReportUnloadableSave();
    // False when the title screen can't be made.
    bool ChangeToTitle(const FadeTimes& fades, const std::string& music);
    // Ends a scene replay by going back that many screens.
    void ReturnToExtras(const FadeTimes& fades, int screens);

private:
    // The limit of a voice's, sprite's or hit map's name, its terminator included.
    static constexpr size_t kLongNameSize = 256;

    enum class Loading { Done, Pending, Failed };

    [[nodiscard]] bool StartFile(const std::string& name);
    [[nodiscard]] bool LoadSlot(int slot);
    void ChooseCursor();

    void MoveCmdLPT() override;
    void MoveCmdMOVIE() override;
    void MoveCmdSELECT() override;
    void MoveCmdEND() override;

    // snr_screen_messages.cpp
    void MoveCmdMSG() override;
    void MoveCmdMWO() override;
    void MoveCmdMWC() override;
    void MoveCmdSETMESSKIP() override;
    void MoveCmdMESFTSIZE() override;
    void MoveCmdMESFTCOLOR() override;
    void MoveCmdMESFTBLOD() override;
    void MoveCmdMESFTSHADOW() override;
    void MoveCmdMESTXKINSOKU() override;
    void MoveCmdMESTXDOWN() override;
    void MoveCmdMESNAME() override;
    void MoveCmdMESVPLAY() override;
    void MoveCmdMESVSTOP() override;
    void MoveCmdMESRUN() override;
    void MoveCmdSELMAKE() override;
    void MoveCmdSELRUN() override;

    void AwaitWindow();
    bool RequireOpenWindow();
    void SlideWindow(bool open);
    void SetTextSwitch(bool& setting);
    void PlayVoice(const std::string& name);

    std::unique_ptr<CDIBMesWnd> mpMesWnd;
    Loading mLoading = Loading::Done;
};

}  // namespace velmira
