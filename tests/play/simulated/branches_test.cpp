/*
 * Plays the sample title along its branches and checks that every scenario command is reached. The
 * fixture reads the scenarios beforehand and notes the place of each command in mUnreached. While
 * the game runs, a debug library logs its calls to calls.txt, and UnreachedCommands uses that log
 * to strike out the places that were visited. The commands struck out gather in mUsed, which is
 * therefore only as fresh as the last call of UnreachedCommands. Two more tests cover a cancelled
 * decision and a replay that is left early.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <set>

#include "game/confirm_screen.h"
#include "game/extras_screen.h"
#include "game/message_window/mes_wnd.h"
#include "game/select_screen.h"
#include "game/snr_screen.h"
#include "game/title_screen.h"
#include "play/sample_title.h"
#include "play/simulated/sample_rig.h"
#include "scenario/command.h"
#include "screens/host.h"
#include "services/debug_library.h"
#include "services/save_data.h"

namespace velmira {
namespace {

using testing::IsEmpty;

const std::set<std::string> kSetupFiles = {"TITLE",    "CONF",  "OPTION", "MESWND",
                                           "SAVELOAD", "OMAKE", "CGLIST", "SCENELIST"};

// Follows the interpreter through a debug library, and ticks off each command that it comes to.
class Branches : public testing::Test, public SampleRig {
protected:
    Branches() {
        Put(kDebugLibraryName, ReadWholeFile(DEBUG_RECORDER).value());
        CFileJoin scenarios = OpenSampleSource(DataSource::Scenarios);
        for (const Path member : SampleMembers(DataSource::Scenarios)) {
            const std::string name = member.stem();
            CSnrBuffer reader(scenarios);
            if (kSetupFiles.contains(name) || !reader.Read(name)) continue;
            for (; !reader.IsFinish(); reader.NextCommand()) {
                // The key is the scenario's name without its extension plus the command's
                // position, the same pair that ReadTheLog builds from the log.
                mUnreached[{name, reader.GetPos()}] = static_cast<Command>(reader.GetCmdID());
            }
        }
    }

    // Every chapter has an END for its replay, whether or not the extras offer that.
    std::vector<std::string> UnreachedCommands() {
        ReadTheLog();
        std::vector<std::string> places;
        for (const auto& [place, command] : mUnreached) {
            if (command != Command::END)
                places.push_back(fmt::format("{} at {}", place.first, place.second));
        }
        return places;
    }

    void OpenInExtras(int thumbnail) {
        Operate(ExtrasSetup::FirstThumbnail + thumbnail);
        // Waiting for the scenario screen first matters: the extras screen is where this starts,
        // so the next wait could otherwise end before anything has played.
        AwaitScreen<CDIBSnrScreen>();
        GoOnUntil([this] { return IsSettledOn<CDIBOmakeScreen>(); });
    }

    std::set<Command> mUsed;

private:
    void ReadTheLog() {
        // Each call reads the log from its beginning. That does no harm, because places already
        // struck out are no longer found.
        std::ifstream log(installFolder() / "calls.txt");
        std::string file;
        for (std::string line; std::getline(log, line);) {
            const std::string call = line.substr(0, line.find(' '));
            const std::string rest = line.substr(line.find(' ') + 1);
            if (call == "File") file = rest;
            if (call != "File" && call != "Command") continue;
            // A File line stands for the command at position 0 of that file. After "File START",
            // which strikes out {START, 0}, "Command 12" strikes out {START, 12}.
            if (const auto found =
                    mUnreached.extract({file, call == "File" ? 0 : std::stoi(rest)})) {
                mUsed.insert(found.mapped());
            }
        }
    }

    std::map<std::pair<std::string, int>, Command> mUnreached;
};

TEST_F(Branches, EveryOneIsPlayedAndTogetherTheyUseEveryCommand) {
    constexpr int kRockPoolScene = 0;
    constexpr int kLightShowScene = 3;
    StartTitle();
    for (const int fate : {0, 1}) {
        // Four playthroughs: {0, 0, 0}, {1, 0, 0}, {0, 1, 0} and {1, 1, 1}. The third value is set
        // only when both others are.
        for (const int gift : {0, 1}) PlayStory({gift, fate, gift & fate});
    }
    const Gallery& gallery = host().SaveData().GetGallery();
    for (int group = 0; group < Gallery::kGroups; ++group) {
        for (int i = 0; i < std::ssize(gallery.Pictures(group)); ++i) {
            EXPECT_TRUE(gallery.IsPictureSeen(group, i, 0)) << gallery.Pictures(group)[i][0];
        }
        for (int i = 0; i < std::ssize(gallery.Scenes(group)); ++i) {
            EXPECT_TRUE(gallery.IsSceneSeen(group, i)) << gallery.Scenes(group)[i];
        }
    }

    Operate(CDIBTitleScreen::Extras);
    OpenInExtras(0);
    Operate(ExtrasSetup::ModeSwitch);
    // Scenes 0 to 2 are opened once each. Scene 3 follows in the loop below, which stops as soon
    // as no command is left.
    for (int scene = kRockPoolScene; scene < kLightShowScene; ++scene) OpenInExtras(scene);
    // The show's last line is left to chance.
    for (int shows = 0; shows < 10 && !UnreachedCommands().empty(); ++shows) {
        OpenInExtras(kLightShowScene);
    }

    // This call also takes in the log of the last show, so it has to come before mUsed is counted.
    EXPECT_THAT(UnreachedCommands(), IsEmpty());
    // The title uses every one of the engine's seventy-three commands.
    EXPECT_EQ(mUsed.size(), 73u);
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Branches, ACancelledDecisionIsPutAgain) {
    const auto isDeciding = [this] { return IsSettledOn<CDIBSelectScreen>(); };
    StartTitle();
    Operate(CDIBTitleScreen::Start);
    GoOnUntil(isDeciding);
    Press(Key::Escape);
    // Makes sure that the decision has been left, or the next wait could end on the screen that
    // was just cancelled.
    AwaitScreen<CDIBSnrScreen>();
    // The title menu ends the wait too, so a story that runs on without asking again fails the
    // check below instead of being waited for.
    GoOnUntil([&] { return isDeciding() || IsOnTitleMenu(); });
    EXPECT_TRUE(isDeciding());
}

TEST_F(Branches, AReplayThatIsLeftTakesItsSoundsWithIt) {
    StartTitle();
    PlayStory({});
    Operate(CDIBTitleScreen::Extras);
    // The extras' own music has to be off, since the test ends by demanding complete silence.
    Operate(ExtrasSetup::MusicStop);
    Operate(ExtrasSetup::ModeSwitch);
    Operate(ExtrasSetup::FirstThumbnail);
    GoOnUntil([this] { return Window() && Window()->IsWaitingForClick(); });
    Operate(*Window(), MesWndSetup::ToTitle);
    Operate(CDIBConfScreen::Yes);

    ASSERT_TRUE(IsSettledOn<CDIBOmakeScreen>());
    RunFrames();
    EXPECT_EQ(SoundPeak(), 0);
}

}  // namespace
}  // namespace velmira
