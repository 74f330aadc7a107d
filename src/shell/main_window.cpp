/*
 * Builds up and takes down the game around its window. Create works in order of need: settings and
 * data files, save data, display mode, window, graphics and players, and finally the first screen.
 * A normal end runs from a posted Close through OnClose, which ends the screens, to OnDestroy,
 * which saves, releases the services and posts Quit. The destructor does the same releasing
 * without the saving, so EndGame and ReleaseServices have to cope with being run twice.
 */
#include "shell/main_window.h"

#include <fmt/format.h>

#include <utility>

#include "base/diagnostic.h"
#include "base/text.h"
#include "base/trace.h"
#include "graphics/back_buffer.h"
#include "graphics/sprite_cache.h"
#include "media/bgm_buffer.h"
#include "media/movie_player.h"
#include "media/movie_sprite.h"
#include "media/se_buffer.h"
#include "media/sound_device.h"
#include "media/voice_buffer.h"
#include "platform/case_blind_folder.h"
#include "platform/ini_file.h"
#include "screens/root_flow.h"
#include "services/input.h"
#include "services/save_data.h"
#include "shell/icon.h"

namespace velmira {
namespace {

constexpr std::string_view kIniName = "Novel.ini";

// By SystemSound. This title has none.
constexpr std::array<std::string_view, CMainWindow::kSystemSoundCount> kSystemSoundNames{};

// The volume is set even when the player is muted, so it is already right when the sound is turned
// on.
template <class Player>
void ApplyOptions(Player& player, bool on, int volume) {
    player.SetMute(!on);
    player.SetVolume(volume);
}

}  // namespace

CMainWindow::CMainWindow(const Environment& environment, Path installFolder,
                         FirstScreenFactory firstScreen)
    : mClock(environment.clock),
      mDesktop(environment.desktop),
      mAudio(environment.audio),
      mInstallFolder(std::move(installFolder)),
      mFirstScreen(std::move(firstScreen)),
      mDisplay(mClock, mDesktop.display, mDesktop.applications) {}

// After a failed start or a crash the window is still there, and nothing is to be saved.
CMainWindow::~CMainWindow() {
    // The debug library goes first, as it may have been given the window's handle as its parent.
    mDebug.Release();
    EndGame();
    ReleaseServices();
    // Detached before it is destroyed, so that the window's last messages don't reach OnDestroy,
    // which would save and would use the save data released above.
    if (DesktopWindow* window = ClsDetach()) window->Destroy();
}

bool CMainWindow::Create() {
    TRACE_CALL();
    const IniFile ini(IniPath());
    mWindowPosition = mDisplay.PlaceWindow(ReadWindowPosition(ini));
    ReadSystemIni(ini);

    // A false return here or below leaves a half-built object, which the destructor takes down.
    if (!OpenDataSources()) return false;
    // Needed early: CreatePlayers takes the volumes from its configuration, and the full-screen
    // choice below is read from it too.
    mpSaveData = std::make_unique<CSaveData>(mInstallFolder, Source(DataSource::Scenarios));
    mpSaveData->Initialize();
    if (!ChooseDisplayMode()) return false;

    const std::vector<uint32_t> icon = DrawIcon();
    const WindowDescription description{.title = kWindowTitle,
                                        .position = mWindowPosition,
                                        .clientSize = {kScreenWidth, kScreenHeight},
                                        .icon = {icon, kIconSize}};
    if (!CreateWnd(mDesktop.window, description)) return false;
    if (!CreateGraphicsAndInput() || !CreatePlayers()) return false;
    // Has to wait until the sprites and the three players exist.
    mpSaveData->Attach(*mpSprites, *mpMusic, *mpEffects, *mpVoice);

    // Fills each slot, so that one that no screen has set shows the arrow.
    mCursors.fill(ReadCursor(SystemCursor::Arrow));
    ChangeCursor(0);
    if (mpSaveData->Config().fullScreen) SetDisplayMode(true);
    StartGame();
    // Shown only now, with the display mode chosen and the first screen in place.
    mDesktop.window.Show();

    // Like every value, read from the file as it is now.
    const bool attach = ReadDebugWindowAttach(IniFile(IniPath()));
    void* debugParent = attach ? mDesktop.window.NativeHandle() : nullptr;
    mDebug.Load(mInstallFolder, debugParent);
    return true;
}

Path CMainWindow::IniPath() const {
    return ResolveName(mInstallFolder, kIniName);
}

void CMainWindow::ReadSystemIni(const IniFile& ini) {
    TRACE_CALL();
    mSettings = Settings::Read(ini);
}

// The file is read afresh, so that keys added while the game ran are kept.
void CMainWindow::WriteSystemIni() {
    TRACE_CALL();
    const Path path = IniPath();
    IniFile ini(path);
    WriteWindowPosition(ini, mWindowPosition);
    mSettings.Write(ini);
    // A failure is just reported, since this runs while the window is being destroyed.
    if (!ini.Save()) PrintDiagnostic("cannot write " + path.string());
}

bool CMainWindow::OpenDataSources() {
    for (size_t i = 0; i < kDataSources.size(); ++i) {
        // Source uses the DataSource value as an index into mpSources, so kDataSources must list
        // its entries in the order of that enumeration.
        const auto& [name, extension] = kDataSources[i];
        mpSources[i] = std::make_unique<CFileJoin>();
        if (!mpSources[i]->Initialize(mInstallFolder, name, extension)) {
            ErrorMsg(ToSjis(
                fmt::format("MainWindow:FileJoin\n連結ファイル {} を読み込めません。", name)));
            return false;
        }
    }
    return true;
}

bool CMainWindow::CreateGraphicsAndInput() {
    const auto makeMovie = [this](std::string_view name) {
        return CDIBMovie::Make(mClock, Source(DataSource::Data), name);
    };
    mpSprites = std::make_unique<CSpriteCache>();
    if (!mpSprites->Initialize(Source(DataSource::Sprites), makeMovie)) return false;

    mpBackBuffer = std::make_unique<CDIBBackBuffer>();
    if (!mpBackBuffer->Initialize()) return false;
    mpBackBuffer->SetAlphaFlip(mSettings.alphaFlip);

    mpInput = std::make_unique<CInput>(mClock);
    return mpInput->Initialize(mDesktop.input, Source(DataSource::Data));
}

bool CMainWindow::CreatePlayers() {
    mpSoundDevice = std::make_unique<CDSound>();
    // A missing sound device is no error: the players are then initialized with a null device and
    // the game runs silently.
    if (!mpSoundDevice->Initialize(mAudio)) mpSoundDevice.reset();
    CDSound* device = mpSoundDevice.get();
    const Configuration& config = mpSaveData->Config();

    mpEffects = std::make_unique<CSEBuffer>();
    if (!mpEffects->Initialize(device, Source(DataSource::Effects))) return false;
    ApplyOptions(*mpEffects, config.effectsOn, config.effectVolume);
    for (size_t i = 0; i < kSystemSoundNames.size(); ++i) {
        const std::string_view name = kSystemSoundNames[i];
        // A sound with no name, or with system sounds turned off, keeps the handle 0, which
        // PlaySysSE skips.
        if (mSettings.systemSE && !name.empty()) mSystemSounds[i] = mpEffects->Read(name);
    }

    mpMusic = std::make_unique<CBGMBuffer>();
    if (!mpMusic->Initialize(device, Source(DataSource::Music), mSettings.bgmSmallVolume)) {
        return false;
    }
    ApplyOptions(*mpMusic, config.musicOn, config.musicVolume);

    mpVoice = std::make_unique<CVoiceBuffer>();
    if (!mpVoice->Initialize(device, Source(DataSource::Voices))) return false;
    ApplyOptions(*mpVoice, config.voicesOn, config.voiceVolume);

    mpMovie = std::make_unique<CVideoPlayer>();
    return mpMovie->Initialize(mClock, Source(DataSource::Data), device);
}

void CMainWindow::StartGame() {
    TRACE_CALL();
    mpFlow = std::make_unique<CRootFlow>(*this);
    // A flow that can't be initialized and a factory that returns null end up on the same path
    // below.
    std::unique_ptr<CDIBBaseScreen> screen = mpFlow->Initialize() ? mFirstScreen(*this) : nullptr;
    // The flow stays until the close, which comes once the loop runs; it draws nothing meanwhile.
    if (!screen) {
        // Create still succeeds in this case. The game then ends through OnClose and OnDestroy
        // like any other, and its settings are saved.
        CloseWithoutAsking();
        return;
    }

    Transition entrance = screen->GetCallEffectParam();
    // A first screen that names no transition enters with a cut.
    if (std::holds_alternative<NoTransition>(entrance)) entrance = Cut();
    mpFlow->ChangeScreen({.first = entrance}, std::move(screen), ScreenStack::Drop);
    mRunning = true;
    ResetLossTime();
}

// Called from OnClose, OnDestroy and the destructor; after the first call the flow is null and the
// rest do nothing.
void CMainWindow::EndGame() {
    TRACE_CALL();
    // The screens go first, while they can still reach the flow.
    if (mpFlow) mpFlow->Release();
    mpFlow.reset();
}

// The save data goes first because it is attached to the sprites and players. The others go in the
// reverse of the order in which they were made: players before the sound device that they were
// given, and the data files after everything that was set up to read from them.
void CMainWindow::ReleaseServices() {
    mpSaveData.reset();
    mpMovie.reset();
    mpVoice.reset();
    mpMusic.reset();
    // The handles belong to the effects buffer and mean nothing once it is gone.
    mSystemSounds = {};
    mpEffects.reset();
    mpSoundDevice.reset();
    mpInput.reset();
    mpBackBuffer.reset();
    mpSprites.reset();
    mpSources = {};
    EmptyCursorSlots();
    // Gives the desktop its own mode back, also after a crash in full screen.
    if (mFullScreen) mDisplay.SetDisplayMode(false);
}

MessageResult CMainWindow::WndProc(Message message) {
    switch (message.id) {
        case MessageId::SetDisplayMode: SetDisplayMode(message.first != 0); return 0;
        case MessageId::ApplyCursor: return OnSetCursor(message);
        // Acts at once instead of posting, and passes a new Close message, so that PassOn hands on
        // a Close and not the Terminate.
        case MessageId::Terminate: mCloseWithoutAsking = true; return OnClose({MessageId::Close});
        default: return CAppBaseWindow::WndProc(message);
    }
}

void CMainWindow::RequestClose() {
    TRACE_CALL();
    // Posted, not handled here: the caller may be a screen, and OnClose destroys the screens.
    mDesktop.messages.Post({MessageId::Close});
}

void CMainWindow::CloseWithoutAsking() {
    TRACE_CALL();
    mCloseWithoutAsking = true;
    RequestClose();
}

MessageResult CMainWindow::OnClose(Message message) {
    TRACE_CALL();
    // Without a current screen there is no game to lose, as after a failed start, so no question
    // is asked.
    const bool mustAsk = !mCloseWithoutAsking && mpFlow && mpFlow->GetCurrentScreen();
    if (mustAsk && !ConfirmClose()) return 0;
    // Ends the screens while the window and the services still exist.
    EndGame();
    return PassOn(message);
}

bool CMainWindow::ConfirmClose() {
    PauseGame(true);
    const bool steppedAside = StepAsideForDialog();
    // A yes leaves the game paused, because it is about to end. A no undoes both steps: the window
    // is shown again if it had stepped aside, and the pause is lifted.
    if (mDesktop.dialogs.AskYesNo(kWindowTitle, ToSjis("終了しますか？"))) return true;
    if (steppedAside) mDesktop.window.Show();
    PauseGame(false);
    return false;
}

// Saving has to come before ReleaseServices, which frees the save data. EndGame is repeated here
// for a window that is destroyed without a Close. The Quit posted at the end becomes the exit code
// 0 in Application.
MessageResult CMainWindow::OnDestroy(Message message) {
    TRACE_CALL();
    mDebug.Release();
    EndGame();
    WriteSystemIni();
    mpSaveData->SaveConfig();
    ReleaseServices();
    mDesktop.messages.Post({MessageId::Quit, 0});
    return PassOn(message);
}

MessageResult CMainWindow::OnSysCommand(Message message) {
    TRACE_CALL();
    // Returning 0 keeps the request from the earlier procedure, so the screen saver doesn't start
    // during the game.
    return message.first == static_cast<int>(SystemCommand::ScreenSaver) ? 0 : PassOn(message);
}

void CMainWindow::PlaySysSE(SystemSound sound) {
    TRACE_CALL();
    // at throws std::out_of_range for a sound beyond the table.
    const int handle = mSystemSounds.at(static_cast<size_t>(sound));
    if (handle != 0) mpEffects->Play(handle, 0, false);
}

void CMainWindow::OpenWebPage(std::string_view address) {
    TRACE_CALL();
    if (!mDesktop.applications.OpenWebPage(address)) {
        PrintDiagnostic(fmt::format("cannot open {}", ToUtf8(address)));
    }
}

}  // namespace velmira
