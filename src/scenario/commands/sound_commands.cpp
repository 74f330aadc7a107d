/*
 * Plays, stops and awaits music, voices and sound effects. A command that waits is run several
 * times: its first call starts or stops the sound, and the later ones, told apart by IsFirstCall,
 * only test whether the sound or its fade is over. Most handlers read their parameters anew at
 * each call, as nothing but the player and the game state lasts between calls. The request to skip
 * is also asked for each time, so it can cut a wait that has already begun.
 */
#include <fmt/format.h>

#include "base/trace.h"
#include "media/bgm_buffer.h"
#include "media/se_buffer.h"
#include "media/voice_buffer.h"
#include "scenario/snr_base_screen.h"
#include "screens/host.h"
#include "services/game_state.h"

namespace velmira {
namespace {

enum class SoundWait { FadeIn = 0, FadeOut = 1, End = 2 };

// The last wait allowed depends on the command: music knows only the two fades, so BGMWAIT rejects
// 2, while SEWAIT accepts it.
SoundWait ReadSoundWait(CommandArgs& args, SoundWait last) {
    return static_cast<SoundWait>(args.ValueIn(0, static_cast<int>(last)));
}

// End must be dealt with before this is called, as it would come out as a fade-out.
FadeMode AwaitedFade(SoundWait wait) {
    return wait == SoundWait::FadeIn ? FadeMode::In : FadeMode::Out;
}

// The player counts an empty slot as playing.
bool IsSounding(const CSEBuffer& effects, int handle) {
    return handle > 0 && effects.IsPlay(handle);
}

// The handle is tested first, so an empty slot never counts as fading.
bool IsFading(const CSEBuffer& effects, int handle, FadeMode fade) {
    return IsSounding(effects, handle) && effects.GetFadeMode(handle) == fade;
}

void ReadListEntry(CommandArgs args, std::span<std::string, kTableSize> list) {
    const int number = args.Index(kTableSize);
    // A faulty name throws before the assignment, so the entry keeps its old text.
    list[number] = args.Text(kNameSize);
}

// Two parameters give a name, three the number of a list entry and the number to append to its
// prefix. A list number without its number counts as a wrong count rather than a wrong kind.
std::string ReadVoiceName(CommandArgs& args, const GameState& state) {
    args.RequireCount(args.Count() == 3 || args.NextIsText());
    if (args.Count() == 2) return args.Text(kNameSize);
    const std::string& prefix = state.voiceList[args.Index(kTableSize)];
    // The number is padded to four digits but never cut: the prefix "ab" gives "ab0007" for 7 and
    // "ab12345" for 12345.
    return fmt::format("{}{:04}", prefix, args.Value());
}

}  // namespace

void CDIBSnrBaseScreen::ReportUnreadSound(std::string_view name) {
    // Without a sound device, an unread sound is passed over in silence.
    if (host().HasSoundDevice()) ErrorRead(Word(), name, Severity::Harmless);
}

// Ends a first call. What untilWaiting says applies only if the command comes back; without a wait
// it is done and goes on with the next frame.
void CDIBSnrBaseScreen::FinishOrWait(bool wait, Then untilWaiting) {
    if (!wait) return Finish(Then::NextFrame);
    ComeBack(untilWaiting);
}

void CDIBSnrBaseScreen::MoveCmdBGMLIST() {
    TRACE_CALL();
    ReadListEntry(Args(2), State().musicList);
    Finish(Then::Continue);
}

void CDIBSnrBaseScreen::MoveCmdBGMPLAY() {
    TRACE_CALL();
    CommandArgs args = Args(4);
    const std::string name =
        args.NextIsText() ? args.Text(kNameSize) : State().musicList[args.Index(kTableSize)];
    const bool wait = args.Flag();
    const bool loop = args.Flag();
    const int fadeIn = args.Value();

    CBGMBuffer& music = host().Music();
    const bool skip = IsSkipRequested();
    if (!IsFirstCall()) {
        // Before the test, so that a skip can end the wait in this same call.
        if (skip) music.FinishFade();
        // Waits for the fade-in only, not for the end of the piece. Music that stops during its
        // fade ends the wait too.
        return WaitWhile(music.IsPlaying() && music.GetFadeMode() == FadeMode::In, Then::NextFrame);
    }
    // Music that can't be read is never waited for, even if the script asks for it.
    if (!music.Read(name)) {
        ReportUnreadSound(name);
        return Finish(Then::NextFrame);
    }
    music.Play(skip ? 0 : fadeIn, loop);
    FinishOrWait(wait && !skip, Then::AsBefore);
}

void CDIBSnrBaseScreen::MoveCmdBGMSTOP() {
    TRACE_CALL();
    CommandArgs args = Args(2);
    const bool wait = args.Flag();
    const int fadeOut = args.Value();

    CBGMBuffer& music = host().Music();
    const bool skip = IsSkipRequested();
    if (!IsFirstCall()) {
        if (skip) music.FinishFade();
        // Goes on waiting while either holds, so the command ends only when the music is silent
        // and no fade-out is left.
        return WaitWhile(music.IsPlaying() || music.GetFadeMode() == FadeMode::Out,
                         Then::NextFrame);
    }
    music.Stop(skip ? 0 : fadeOut);
    FinishOrWait(wait && !skip, Then::AsBefore);
}

void CDIBSnrBaseScreen::MoveCmdBGMWAIT() {
    TRACE_CALL();
    CommandArgs args = Args(1);
    const SoundWait wait = ReadSoundWait(args, SoundWait::FadeOut);

    CBGMBuffer& music = host().Music();
    if (IsSkipRequested()) music.FinishFade();
    WaitWhile(music.GetFadeMode() == AwaitedFade(wait), Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdVOICELIST() {
    TRACE_CALL();
    ReadListEntry(Args(2), State().voiceList);
    Finish(Then::Continue);
}

void CDIBSnrBaseScreen::MoveCmdVOICEPLAY() {
    TRACE_CALL();
    // Later calls need no parameters, so they leave before any are read.
    if (!IsFirstCall()) return WaitForVoice();
    // A voice that is skipped isn't looked at, so its parameters can't end the story.
    if (IsSkipRequested()) return Finish(Then::AsBefore);

    CommandArgs args = Args(2, 3);
    const std::string name = ReadVoiceName(args, State());
    const bool wait = args.Flag();
    if (!host().Voice().Read(name)) {
        ReportUnreadSound(name);
        return Finish(Then::AsBefore);
    }
    host().Voice().Play(0);
    FinishOrWait(wait, Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdVOICESTOP() {
    TRACE_CALL();
    // Called only to check that the command has no parameters.
    Args(0);
    host().Voice().Stop(0);
    Finish(Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdVOICEWAIT() {
    TRACE_CALL();
    Args(0);
    WaitForVoice();
}

void CDIBSnrBaseScreen::WaitForVoice() {
    // The voice is stopped before it is tested, so a skip needn't wait for its end.
    if (IsSkipRequested()) host().Voice().Stop(0);
    WaitWhile(host().Voice().IsPlaying(), Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdSEPLAY() {
    TRACE_CALL();
    CommandArgs args = Args(3, 4);
    const bool byFile = args.NextIsText();
    // A file name takes a fade-in and a wait flag; a table number also needs the loop flag. With a
    // file name a fourth parameter is allowed but never read.
    args.RequireCount(byFile || args.Count() == 4);
    const std::string file = byFile ? args.Text(kNameSize) : "";
    // An effect played by file has no place in the table. Its handle is kept in mAutoFreeEffect,
    // where the later calls find it.
    const int& handle = byFile ? mAutoFreeEffect : State().effects[args.Index(kTableSize)];
    const int fadeIn = args.Value();
    const bool wait = args.Flag();
    // Effects that free themselves never loop, so the flag is read only for a table entry.
    const bool loop = !byFile && args.Flag();

    CSEBuffer& effects = host().Effects();
    // The wait covers the fade-in only; SEWAIT is there for the end of the effect.
    if (!IsFirstCall()) return WaitWhile(IsFading(effects, handle, FadeMode::In), Then::NextFrame);
    const int fade = IsSkipRequested() ? 0 : fadeIn;
    if (byFile) {
        mAutoFreeEffect = effects.PlayAutoFree(file, fade);
    } else {
        effects.Play(handle, fade, loop);
    }
    FinishOrWait(wait, Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdSESTOP() {
    TRACE_CALL();
    CommandArgs args = Args(3);
    const int handle = State().effects[args.Index(kTableSize)];
    const int fadeOut = args.Value();
    const bool wait = args.Flag();

    CSEBuffer& effects = host().Effects();
    // Waits until the effect is silent, its fade-out included. An empty slot ends the wait at
    // once.
    if (!IsFirstCall()) return WaitWhile(IsSounding(effects, handle), Then::NextFrame);
    effects.Stop(handle, IsSkipRequested() ? 0 : fadeOut);
    FinishOrWait(wait, Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdSEWAIT() {
    TRACE_CALL();
    CommandArgs args = Args(2);
    const int handle = State().effects[args.Index(kTableSize)];
    const SoundWait wait = ReadSoundWait(args, SoundWait::End);

    CSEBuffer& effects = host().Effects();
    if (wait == SoundWait::End) {
        WaitWhile(IsSounding(effects, handle), Then::NextFrame);
        // The wait was decided just above, on the state before this stop, so a skipped effect that
        // was still sounding holds the command until a later call.
        if (IsSkipRequested()) effects.Stop(handle, 0);
    } else {
        if (IsSkipRequested()) effects.FinishFade(handle);
        WaitWhile(IsFading(effects, handle, AwaitedFade(wait)), Then::NextFrame);
    }
}

void CDIBSnrBaseScreen::MoveCmdSEREAD() {
    TRACE_CALL();
    CommandArgs args = Args(2);
    int& handle = State().effects[args.Index(kTableSize)];
    const std::string file = args.Text(kNameSize);

    // Freed only after both parameters were checked, so a faulty command keeps the old effect. If
    // the new file can't be read, the handle becomes 0 and the slot counts as empty.
    host().Effects().Free(handle);
    handle = host().Effects().Read(file);
    if (handle != 0) return Finish(Then::NextFrame);
    ReportUnreadSound(file);
    Finish(Then::AsBefore);
}

void CDIBSnrBaseScreen::MoveCmdSEFREE() {
    TRACE_CALL();
    int& handle = State().effects[Args(1).Index(kTableSize)];

    host().Effects().Free(handle);
    // 0 marks the slot as empty. Without it, later commands would go on using the freed handle.
    handle = 0;
    Finish(Then::NextFrame);
}

}  // namespace velmira
