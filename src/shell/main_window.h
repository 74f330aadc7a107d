/*
 * Declares the object in which the window's messages, the frame loop and the game's services meet.
 * Application calls Create once and then OnIdle between messages, while screens reach the services
 * through the Host functions. Those functions hand out references to what the unique pointers own,
 * without a null check, so they may be used only while the service in question exists. The
 * remaining fields track frames, pauses, activation, display mode and cursors, which the message
 * handlers and the frame loop share.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "resources/file_join.h"
#include "screens/host.h"
#include "services/debug_library.h"
#include "services/settings.h"
#include "shell/app_base_window.h"
#include "shell/display_switcher.h"
#include "shell/environment.h"

namespace velmira {

class CDSound;

// The game's one window. It owns every service, runs the frames and is the screens' Host. The
// services exist from Create until the window is destroyed; the object outlives both.
class CMainWindow final : public CAppBaseWindow, public Host {
public:
    static constexpr int kFrameTime = 30;
    // Cancel, decide and cursor on a control, as SystemSound numbers them.
    static constexpr size_t kSystemSoundCount = 3;

    // Keeps references to the environment's clock, desktop and audio, which must outlive this
    // object. The Environment itself may go; the install folder is passed separately.
    CMainWindow(const Environment& environment, Path installFolder, FirstScreenFactory firstScreen);
    // Defined in the source file, where CDSound and the other services are complete types, as
    // unique_ptr needs in order to delete them.
    ~CMainWindow() override;

    // Must succeed before OnIdle is called. True doesn't promise a first screen: if that fails, a
    // Close has been posted and the loop ends the game.
    [[nodiscard]] bool Create();
    // One turn of the frame loop: runs a frame if one is due, then waits for the next.
    void OnIdle();
    uint64_t FramesRun() const { return mFramesRun; }

    // The enumeration's value is the index, so its order and that of kDataSources must agree.
    CFileJoin& Source(DataSource source) override { return *mpSources[static_cast<int>(source)]; }
    CSpriteCache& Sprites() override { return *mpSprites; }
    CDIBBackBuffer& BackBuffer() override { return *mpBackBuffer; }
    CInput& Input() override { return *mpInput; }
    CSEBuffer& Effects() override { return *mpEffects; }
    CBGMBuffer& Music() override { return *mpMusic; }
    CVoiceBuffer& Voice() override { return *mpVoice; }
    CVideoPlayer& Movie() override { return *mpMovie; }
    CSaveData& SaveData() override { return *mpSaveData; }
    // Has a shorter life than the services: it is made in StartGame, near the end of Create, and
    // is gone after EndGame.
    CRootFlow& Flow() override { return *mpFlow; }
    DebugLibrary& Debug() override { return mDebug; }
    Clock& Time() override { return mClock; }
    const Settings& IniSettings() const override { return mSettings; }

    // Without a device the players still exist, so Effects, Music and Voice can be called either
    // way.
    bool HasSoundDevice() const override { return mpSoundDevice != nullptr; }
    void PlaySysSE(SystemSound sound) override;

    int FrameStep() const override { return mFrameStep; }
    void ResetLossTime() override;
    void PauseGame(bool pause) override;

    void ErrorMsg(std::string_view text) override;
    void ErrorRead(std::string_view object, std::string_view file) override;
    void ErrorMemory(std::string_view object, std::string_view name) override;
    void ErrorETC(std::string_view object, std::string_view name) override;

    bool SetCursorList(int slot, std::string_view fileName) override;
    bool SetCursorList(int slot, SystemCursorId id) override;
    bool SetCursorList(int slot, int systemCursorIndex) override;
    void ChangeCursor(int slot) override;

    bool IsFullScreen() const override { return mFullScreen; }
    bool CanShowFullScreen() const override { return mDisplay.CanShowFullScreen(); }
    bool CanShowWindow() const override { return mDisplay.CanShowWindow(); }
    void SwitchDisplayMode(bool fullScreen) override;

    void OpenWebPage(std::string_view address) override;
    void RequestClose() override;
    void CloseWithoutAsking() override;

private:
    // Takes the messages for display mode, cursor and termination itself and leaves the rest to
    // the base class.
    MessageResult WndProc(Message message) override;

    // Start-up and shut-down.
    Path IniPath() const;
    // Replaces the whole of mSettings with what the file holds.
    void ReadSystemIni(const IniFile& ini);
    void WriteSystemIni();
    [[nodiscard]] bool OpenDataSources();
    [[nodiscard]] bool CreateGraphicsAndInput();
    [[nodiscard]] bool CreatePlayers();
    // Reports failure through a posted Close and not a result.
    void StartGame();
    void EndGame();
    void ReleaseServices();
    // True means that the game is to end, and it then stays paused. False means that it has been
    // resumed.
    bool ConfirmClose();
    MessageResult OnClose(Message message) override;
    // The one place where the settings and the configuration are saved on the way out; it needs
    // mpSaveData, which is made before the window.
    MessageResult OnDestroy(Message message) override;
    MessageResult OnSysCommand(Message message) override;

    // Frames.
    bool IsPacedByMovie() const;
    void RunFrame();
    bool IsDisplayToggleRequested() const;
    void MoveAndDraw();
    void PausePlayers(bool pause);
    MessageResult OnPaint(Message message) override;
    MessageResult OnEraseBkGnd(Message message) override;
    MessageResult OnMouseWheel(Message message) override;

    // Activation and display modes.
    MessageResult OnActivate(Message message) override;
    MessageResult OnActivateApp(Message message) override;
    void SetInputActive(bool active);
    void ChangeActivate(bool active);
    bool StepAsideForDialog();
    [[nodiscard]] bool ChooseDisplayMode();
    void SetDisplayMode(bool fullScreen);
    MessageResult OnMove(Message message) override;
    MessageResult OnSysChar(Message message) override;

    // Cursors.
    CursorId ReadCursor(std::string_view fileName);
    CursorId ReadCursor(SystemCursor cursor);
    CursorId ReadCursor(SystemCursorId id);
    void FillCursorSlot(int slot, CursorId cursor);
    void ApplyCursor(CursorId cursor);
    void EmptyCursorSlots();
    MessageResult OnSetCursor(Message message) override;

    Clock& mClock;
    Desktop& mDesktop;
    AudioOutput& mAudio;
    Path mInstallFolder;
    FirstScreenFactory mFirstScreen;
    Settings mSettings;

    // Indexed by DataSource. The sprites, input and players are initialized with references to
    // these, so ReleaseServices frees them last.
    std::array<std::unique_ptr<CFileJoin>, kDataSources.size()> mpSources;
    std::unique_ptr<CSpriteCache> mpSprites;
    std::unique_ptr<CDIBBackBuffer> mpBackBuffer;
    std::unique_ptr<CInput> mpInput;
    std::unique_ptr<CDSound> mpSoundDevice;  // null when the game runs silently
    std::unique_ptr<CSEBuffer> mpEffects;
    std::unique_ptr<CBGMBuffer> mpMusic;
    std::unique_ptr<CVoiceBuffer> mpVoice;
    std::unique_ptr<CVideoPlayer> mpMovie;
    std::unique_ptr<CSaveData> mpSaveData;
    // Null before StartGame and after EndGame; OnClose checks for that before it asks the flow for
    // a screen.
    std::unique_ptr<CRootFlow> mpFlow;
    DebugLibrary mDebug;
    // A handle of 0 means that there is no sound to play.
    std::array<int, kSystemSoundCount> mSystemSounds{};  // effect handles, by SystemSound
    // Set by CloseWithoutAsking and by a Terminate message; OnClose then skips the question.
    bool mCloseWithoutAsking = false;

    // Stays false when the first screen can't be made, while the loop waits for the Close.
    bool mRunning = false;  // the screen flow moves
    int mPauseCount = 0;
    uint32_t mLastFrameTime = 0;
    int mFrameStep = kFrameTime;
    uint64_t mFramesRun = 0;

    bool mWindowActive = false;
    bool mApplicationActive = false;
    bool mInputActive = false;
    bool mPausedWhileInactive = false;
    std::optional<bool> mActive;  // unknown until the first ChangeActivate
    bool mFullScreenWhenActive = false;

    // Must stay below mClock and mDesktop: members are initialized in the order of their
    // declaration, and the constructor passes both to this one.
    DisplaySwitcher mDisplay;
    // ReleaseServices reads this to decide whether the desktop's mode has to be restored.
    bool mFullScreen = false;
    // Create reads it from the settings file and moves it to a visible place if need be;
    // WriteSystemIni stores it again.
    Point mWindowPosition;  // in window mode

    // Filled with the arrow in Create and emptied in ReleaseServices.
    std::array<CursorId, kCursorSlots> mCursors{};
    int mCurrentCursor = 0;
};

}  // namespace velmira
