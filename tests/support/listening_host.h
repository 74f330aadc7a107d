/*
 * Stands between a screen and the real host so that a test can learn which system sounds the
 * screen asks for. Wrap names the real host and returns this one as a Host to build the screen on.
 * From then on PlaySysSE writes its sound into mSounds, and the other calls are passed to the real
 * host unchanged. TakeSounds hands the list over and leaves it empty.
 */
#pragma once

#include <utility>
#include <vector>

#include "screens/host.h"

namespace velmira {

// The title has no system sounds to hear. A screen made on this host, and every screen that it
// opens, works on the real one and has the sounds it asks for written down.
class ListeningHost final : public Host {
public:
    using Sounds = std::vector<SystemSound>;

    // Must come before any forwarded call, since mReal is null until then. The real host is only
    // borrowed and has to outlive the screens that use this one. Wrapping another host keeps the
    // sounds already noted.
    Host& Wrap(Host& real) {
        mReal = &real;
        return *this;
    }

    // Those since the last call.
    Sounds TakeSounds() { return std::exchange(mSounds, {}); }

private:
    // The one call that isn't passed on: the real host never learns of the sound. Repeated sounds
    // are kept, in the order of the requests.
    void PlaySysSE(SystemSound sound) override { mSounds.push_back(sound); }

    using Text = std::string_view;
    // From here on the references lead to the real host's own objects, so whatever a screen does
    // to them, such as changing the save data, happens in the running program.
    CFileJoin& Source(DataSource source) override { return mReal->Source(source); }
    CSpriteCache& Sprites() override { return mReal->Sprites(); }
    CDIBBackBuffer& BackBuffer() override { return mReal->BackBuffer(); }
    CInput& Input() override { return mReal->Input(); }
    CSEBuffer& Effects() override { return mReal->Effects(); }
    CBGMBuffer& Music() override { return mReal->Music(); }
    CVoiceBuffer& Voice() override { return mReal->Voice(); }
    CVideoPlayer& Movie() override { return mReal->Movie(); }
    CSaveData& SaveData() override { return mReal->SaveData(); }
    CRootFlow& Flow() override { return mReal->Flow(); }
    DebugLibrary& Debug() override { return mReal->Debug(); }
    Clock& Time() override { return mReal->Time(); }
    const Settings& IniSettings() const override { return mReal->IniSettings(); }
    bool HasSoundDevice() const override { return mReal->HasSoundDevice(); }
    int FrameStep() const override { return mReal->FrameStep(); }
    void ResetLossTime() override { mReal->ResetLossTime(); }
    void PauseGame(bool pause) override { mReal->PauseGame(pause); }
    void ErrorMsg(Text text) override { mReal->ErrorMsg(text); }
    void ErrorRead(Text object, Text file) override { mReal->ErrorRead(object, file); }
    void ErrorMemory(Text object, Text name) override { mReal->ErrorMemory(object, name); }
    void ErrorETC(Text object, Text name) override { mReal->ErrorETC(object, name); }
    bool SetCursorList(int slot, Text file) override { return mReal->SetCursorList(slot, file); }
    bool SetCursorList(int slot, SystemCursorId id) override {
        return mReal->SetCursorList(slot, id);
    }
    bool SetCursorList(int slot, int index) override { return mReal->SetCursorList(slot, index); }
    void ChangeCursor(int slot) override { mReal->ChangeCursor(slot); }
    bool IsFullScreen() const override { return mReal->IsFullScreen(); }
    bool CanShowFullScreen() const override { return mReal->CanShowFullScreen(); }
    bool CanShowWindow() const override { return mReal->CanShowWindow(); }
    void SwitchDisplayMode(bool fullScreen) override { mReal->SwitchDisplayMode(fullScreen); }
    void OpenWebPage(Text address) override { mReal->OpenWebPage(address); }
    void RequestClose() override { mReal->RequestClose(); }
    void CloseWithoutAsking() override { mReal->CloseWithoutAsking(); }

    Host* mReal = nullptr;
    Sounds mSounds;
};

}  // namespace velmira
