/*
 * Drives the whole program for tests, with a simulated clock, desktop and sound device in place of
 * the real ones. Start builds a new Application on the same folder and desktop and leaves the
 * first frame due; RunFrame then delivers messages, turns the loop until a frame is counted and
 * mixes the sound of the time that passed. The other run methods are built on RunFrame, and input
 * methods change the simulated devices or post messages for it to deliver.
 */
#include "support/game_rig.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <utility>

#include "authoring/script.h"
#include "base/random.h"
#include "platform/ini_file.h"
#include "screens/root_flow.h"
#include "services/debug_library.h"
#include "services/input.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "support/simulated_audio.h"

namespace velmira {
namespace {

constexpr char kInstallFolderName[] = "game";
constexpr uint32_t kSeed = 1;
// So that a test can move the clock on by hours without all that being mixed.
constexpr uint32_t kLongestSound = 1000;

std::unique_ptr<CDIBBaseScreen> MakeBlankScreen(Host& host) {
    auto screen = std::make_unique<CDIBBaseScreen>(host, nullptr);
    return screen->Initialize() ? std::move(screen) : nullptr;
}

}  // namespace

GameRig::GameRig()
    : mInstallFolder(mHome / kInstallFolderName), mpAudio(std::make_unique<SimulatedAudio>()) {
    for (const DataSourceInfo& source : kDataSources) {
        std::filesystem::create_directories(mInstallFolder / source.name);
    }
    Put("ZSD/START.ZSD", authoring::Script().End().Compile());
}

// Defined here because the header only declares Application and SimulatedAudio, and unique_ptr
// needs the complete types to delete them.
GameRig::~GameRig() = default;

void GameRig::Put(const Path& file, ByteView bytes) {
    mHome.Write(kInstallFolderName / file, bytes);
}

void GameRig::InstallDebugLibrary(const Path& library) {
    Put(kDebugLibraryName, ReadWholeFile(library).value());
}

std::vector<std::string> GameRig::TakeDebugCalls() {
    const Path log = mInstallFolder / "calls.txt";
    std::vector<std::string> calls;
    std::ifstream lines(log);
    for (std::string line; std::getline(lines, line);) calls.push_back(line);
    std::filesystem::remove(log);
    return calls;
}

void GameRig::SetSetting(std::string_view key, int value) {
    IniFile ini(mInstallFolder / "Novel.ini");
    ini.Set("System", std::string(key), std::to_string(value));
    ini.Save();
}

void GameRig::RemoveSoundDevice() {
    mpAudio->Unplug();
}

UserFolders GameRig::userFolders() const {
    return {.configuration = mHome.Root(), .runtime = mHome.Root(), .current = mInstallFolder};
}

bool GameRig::Start(FirstScreen firstScreen) {
    mFirstScreen = std::move(firstScreen);
    mpApplication.reset();
    // The desktop outlives the program, so messages left from the last run are thrown away once
    // its Application is gone; the new one would otherwise receive them.
    while (mDesktop.messages.Peek()) {
    }
    mpApplication = std::make_unique<Application>(
        Environment{mClock, mDesktop.interfaces, *mpAudio, userFolders()}, mFirstScreen);
    mpApplication->Start();
    DeliverMessages();
    if (!IsRunning()) return false;

    // The order counts. The first advance gets past the time in which input is ignored,
    // ResetLossTime keeps that wait from counting as lateness, and the second advance makes the
    // first frame due at once. Sound is heard from here on, and the seed comes last so that random
    // draws during start-up don't shift the sequence.
    mClock.Advance(CInput::kActivationDelay);
    host().ResetLossTime();
    mClock.Advance(kFrameTime);
    mHeardUntil = mClock.Now();
    SeedRandom(kSeed);
    return true;
}

bool GameRig::StartAndShow(FirstScreen firstScreen) {
    return Start(std::move(firstScreen)) && Settle();
}

bool GameRig::StartBlank() {
    return StartAndShow(MakeBlankScreen);
}

void GameRig::Quit() {
    // If no program is running, the message stays in the queue until Start empties it.
    mDesktop.messages.Post({MessageId::Terminate});
    DeliverMessages();
}

bool GameRig::Restart(FirstScreen firstScreen) {
    Quit();
    return Start(firstScreen ? std::move(firstScreen) : mFirstScreen);
}

bool GameRig::IsRunning() const {
    return mpApplication && !mpApplication->exitCode();
}

std::optional<int> GameRig::exitCode() const {
    return mpApplication ? mpApplication->exitCode() : std::nullopt;
}

void GameRig::DeliverMessages() {
    while (IsRunning() && mpApplication->DeliverOneMessage()) {
    }
}

void GameRig::RunFrame() {
    DeliverMessages();
    if (!IsRunning()) return;
    // One turn may only wait, so turns are repeated until the count changes. The main window
    // therefore has to count frozen frames too, or this loop would not end.
    const uint64_t before = mainWindow().FramesRun();
    while (IsRunning() && mainWindow().FramesRun() == before) mpApplication->Turn();
    DeliverMessages();

    // mHeardUntil always moves up to the present, even when the sound is cut short: after a jump
    // of 5000 ms, 1000 are mixed and the other 4000 are dropped, not owed to the next frame.
    const uint32_t elapsed = mClock.Now() - std::exchange(mHeardUntil, mClock.Now());
    mSound = mpAudio->Pull(static_cast<int>(std::min(elapsed, kLongestSound)));
}

void GameRig::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) RunFrame();
}

void GameRig::RunFor(int milliseconds) {
    // Only whole frames are run, so 500 ms at 30 ms each take 17 frames, or 510 ms. cmp_less
    // compares signed with unsigned correctly, so a negative time runs no frame.
    const uint32_t start = mClock.Now();
    while (IsRunning() && std::cmp_less(mClock.Now() - start, milliseconds)) RunFrame();
}

bool GameRig::RunUntil(const std::function<bool()>& done, int frameLimit) {
    // A limit of n allows n frames and n + 1 looks, so the result of the last frame is still seen
    // and a limit of 0 looks once.
    for (int frame = 0; IsRunning(); ++frame) {
        if (done()) return true;
        if (frame == frameLimit) break;
        RunFrame();
    }
    return false;
}

bool GameRig::RunUntilExit(int frameLimit) {
    RunUntil([] { return false; }, frameLimit);
    return !IsRunning();
}

bool GameRig::Settle() {
    return RunUntil([this] { return !host().Flow().IsChanging(); });
}

void GameRig::Hold(Key key) {
    mDesktop.input.SetKey(key, true);
}

void GameRig::Release(Key key) {
    mDesktop.input.SetKey(key, false);
}

void GameRig::Press(Key key) {
    Hold(key);
    RunFrame();
    Release(key);
    RunFrame();
}

void GameRig::MoveMouse(Point position) {
    mDesktop.input.MovePointer(position);
    RunFrame();
}

void GameRig::TurnWheel(int notchesAway) {
    mDesktop.messages.Post({MessageId::MouseWheel, notchesAway * kWheelNotch});
    RunFrame();
}

void GameRig::Click(Point position, Key button) {
    MoveMouse(position);
    Press(button);
}

void GameRig::LoseFocus() {
    mDesktop.window.SetFocus(false);
    DeliverMessages();
}

void GameRig::GainFocus() {
    mDesktop.window.Show();
    DeliverMessages();
}

void GameRig::RequestClose() {
    mDesktop.messages.Post({MessageId::SysCommand, static_cast<int>(SystemCommand::Close)});
    DeliverMessages();
}

uint32_t GameRig::Pixel(int x, int y) const {
    // Rows lie one after another from the top. An index past the end throws, but an x of
    // kScreenWidth reads the first pixel of the next row.
    return mDesktop.window.pixels.at(y * kScreenWidth + x);
}

std::vector<uint32_t> GameRig::Picture() const {
    return mDesktop.window.pixels;
}

std::vector<std::string> GameRig::Errors() const {
    std::vector<std::string> texts;
    for (const RecordedDialog& dialog : mDesktop.dialogs.shown) {
        if (dialog.kind == RecordedDialog::Kind::Error) texts.push_back(dialog.text);
    }
    return texts;
}

int GameRig::SoundPeak() const {
    int peak = 0;
    // Samples are widened to int first, so the magnitude of -32768 fits. With no samples the peak
    // is 0.
    for (const int sample : mSound) peak = std::max(peak, std::abs(sample));
    return peak;
}

Host& GameRig::host() {
    return mainWindow();
}

CMainWindow& GameRig::mainWindow() {
    return mpApplication->mainWindow();
}

CDIBBaseScreen* GameRig::CurrentScreen() {
    return IsRunning() ? host().Flow().GetCurrentScreen() : nullptr;
}

}  // namespace velmira
