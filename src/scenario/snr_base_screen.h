#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "scenario/command.h"
#include "scenario/command_args.h"
#include "scenario/wait_timer.h"
#include "screens/base_screen.h"

namespace velmira {

class CDIBSnrVVram;
struct GameState;

// Where a story starts.
struct ScenarioStart {
    // Continue the game saved in `slot`, rather than start `file`.
    bool load = false;
    int slot = 0;
    std::string file;
    // What plays again when the story has ended.
    std::string music;
};

// The scenario interpreter. Each frame it runs commands until one of them ends the frame, and then
// moves the pages. It reads no file itself and passes over messages, choices and full-screen
// movies: a title derives its own screen for those.
//
// A handler reads its parameters from Args, acts, and ends with Finish, Jump, Stay or ComeBack. The
// last two have it called again.
class CDIBSnrBaseScreen : public CDIBBaseScreen {
public:
    CDIBSnrBaseScreen(Host& host, CBaseGame* parent);
    ~CDIBSnrBaseScreen() override;

    // A screen without a parent starts a new play-through, and so clears its variables.
    [[nodiscard]] virtual bool Initialize(const ScenarioStart& start);
    void Release() override;

    void Move() override;
    void Update() override {}
    void Draw(CDIBImage& target) override;
    void CopyImage(CDIBImage& target) override;

    // The scenario state of a saved game, which is the title's to define.
    virtual bool Save(int /*loadPoint*/) { return true; }
    [[nodiscard]] virtual bool Load(ByteView /*state*/) { return true; }

    // Only between Initialize and Release.
    CDIBSnrVVram& Pages() { return *mpVVram; }

protected:
    // When the next handler is called. AsBefore keeps what this frame's previous handler asked for,
    // so it ends the frame only if no handler ran before it.
    enum class Then { Continue, NextFrame, AsBefore };
    // A fatal error closes the program, and no command runs after it.
    enum class Severity { Harmless, Fatal };

    // The current command's parameters: exactly so many, so many within limits, or any number.
    CommandArgs Args(int count) const { return Args(count, count); }
    CommandArgs Args(int least, int most) const;
    CommandArgs Args() const { return CommandArgs(*mpBuffer); }
    // The current command's word, for error boxes.
    std::string_view Word() const;

    // Goes on to the next command.
    void Finish(Then then);
    // Stays on this command.
    void Stay(Then then = Then::NextFrame);
    // Stays, and moves the command on to its next phase. mStep counts the phases from 0.
    void ComeBack(Then then);
    bool IsFirstCall() const { return mStep == 0; }
    // Stays, ending the frame, for as long as `waiting` holds, and then finishes.
    void WaitWhile(bool waiting, Then then);
    // Continues at the label; one that doesn't exist is a fatal error.
    void Jump(int label);
    // No command runs from now on.
    void Halt() { mHalted = true; }

    // Enter or a click in this frame, or Ctrl.
    bool IsReaderHurrying() const;
    // The same, or the skip flag, or the setting "NoneEffect".
    bool IsSkipRequested() const;
    GameState& State() const;
    // Also tells the debug library.
    void SetVariable(int variable, int value);

    virtual void ErrorMsg(std::string_view subject, std::string_view text, Severity severity);
    virtual void ErrorNumParam(std::string_view word, int count);
    virtual void ErrorTypeParam(std::string_view word, int param);
    virtual void ErrorParam(std::string_view word, int param);
    virtual void ErrorRead(std::string_view word, std::string_view file, Severity severity);
    // A harmless read error, and none at all when the game runs without sound.
    void ReportUnreadSound(std::string_view name);

    virtual void MoveCmdUnknow();

    // One for each command, in the files of commands/ by topic. Those of messages, choices and the
    // full-screen movie pass; the title's screen gives them their meaning.
#define SCENARIO_COMMAND_HANDLER(word, number) virtual void MoveCmd##word();
    SCENARIO_COMMANDS(SCENARIO_COMMAND_HANDLER)
#undef SCENARIO_COMMAND_HANDLER

    ScenarioStart mStart;
    std::unique_ptr<CDIBSnrVVram> mpVVram;
    std::unique_ptr<CSnrBuffer> mpBuffer;
    WaitTimer mWait;
    // Set by the title's screen while the player has the story skipped.
    bool mSkip = false;

private:
    struct CommandEntry {
        std::string_view word;
        void (CDIBSnrBaseScreen::*handler)();
    };

    static CommandEntry FindCommand(uint16_t number);
    void RunCommands();
    void RunCommand();
    void Report(const CommandError& error);

    // Ends a sound command's first call.
    void FinishOrWait(bool wait, Then untilWaiting);
    void WaitForVoice();

    bool mContinue = false;
    bool mHalted = false;
    // The effect that the last SEPLAY of a file started.
    int mAutoFreeEffect = 0;
};

}  // namespace velmira
