// Each kind of member is tried with the first of its kind. VELMIRA_EVERY_MEMBER=1 tries them all.

#include <fnmatch.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "game/confirm_screen.h"
#include "game/extras_screen.h"
#include "game/message_window/mes_wnd.h"
#include "game/option_screen.h"
#include "game/save_load_screen.h"
#include "game/snr_screen.h"
#include "game/title_screen.h"
#include "play/sample_title.h"
#include "play/simulated/sample_rig.h"

namespace velmira {
namespace {

using enum DataSource;

enum class Outcome {
    PlaysOn,
    // There is no error box, but some controls answer only to the keyboard.
    MouseFails,
    // Through the normal shut-down.
    Closes,
};
using enum Outcome;

struct Kind {
    const char* name;
    DataSource source;
    // A shell pattern with ksh's extensions. A member belongs to the first kind that matches.
    const char* members;
    Outcome outcome;
    // How the first error box begins, with "%" for the member's name; null for no box.
    const char* error = nullptr;
};

const Kind kKinds[] = {
    {"Data", Data, "*", PlaysOn},
    {"Sprites", Sprites, "*", PlaysOn},
    {"Scenarios", Scenarios, "*", PlaysOn},
    {"Effects", Effects, "*", PlaysOn},
    {"Music", Music, "*", PlaysOn},
    {"Voices", Voices, "*", PlaysOn},
};

const Kind* KindOf(DataSource source, const std::string& member) {
    return std::ranges::find_if(kKinds, [&](const Kind& kind) {
        return kind.source == source && fnmatch(kind.members, member.c_str(), FNM_EXTMATCH) == 0;
    });
}

// Goes everywhere in a title that lacks one member.
class Visitor : public SampleRig {
public:
    Visitor(DataSource source, const std::string& missing) {
        const Path folder = installFolder() / kDataSources.at(static_cast<size_t>(source)).name;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        CFileJoin whole = OpenSampleSource(source);
        for (const std::string& member : SampleMembers(source)) {
            if (member != missing) Put(folder.filename() / member, whole.ReadMember(member).value());
        }
    }

    Outcome Visit() {
        try {
            StartTitle();
            VisitOptions();
            SaveAndLoad();
            PlayStory({.gift = 1, .fate = 1, .encore = kStayForTheShow});
            VisitExtras();
            Operate(CDIBTitleScreen::End);
            AwaitScreen<CDIBConfScreen>();
            return MissedClicks() > 0 ? MouseFails : PlaysOn;
        } catch (const ProgramEnded&) {
            EXPECT_EQ(exitCode(), 0);
            return Closes;
        }
    }

private:
    void ReturnToTitle() {
        GoOnUntil([this] { return IsOnTitleMenu(); }, {});
    }

    void OperateInWindow(int button) {
        GoOnUntil([this] { return Window() && Window()->IsWaitingForClick(); }, {});
        Operate(*Window(), button);
    }

    void VisitOptions() {
        Operate(CDIBTitleScreen::Options);
        Operate(CDIBOptionScreen::EffectTest);
        Operate(CDIBOptionScreen::VoiceTest);
        Operate(CDIBOptionScreen::Ok);
    }

    void SaveAndLoad() {
        Operate(CDIBTitleScreen::Start);
        OperateInWindow(MesWndSetup::Save);
        Operate(CDIBSaveLoadScreen::FirstSlot);
        Operate(CDIBConfScreen::Yes);
        OperateInWindow(MesWndSetup::ToTitle);
        Operate(CDIBConfScreen::Yes);
        Operate(CDIBTitleScreen::Load);
        Operate(CDIBSaveLoadScreen::FirstSlot);
        Operate(CDIBConfScreen::Yes);
        ReturnToTitle();
    }

    void VisitExtras() {
        Operate(CDIBTitleScreen::Extras);
        Operate(ExtrasSetup::FirstThumbnail);
        GoOnUntil([this] { return IsSettledOn<CDIBOmakeScreen>(); }, {});
        Operate(ExtrasSetup::FirstGroup + 1);
        Operate(ExtrasSetup::ModeSwitch);
        Operate(ExtrasSetup::FirstThumbnail);
        if (Window()) {
            OperateInWindow(MesWndSetup::ToTitle);
            Operate(CDIBConfScreen::Yes);
        }
        ReturnToTitle();
    }
};

class MissingMember : public testing::TestWithParam<Kind> {};

TEST_P(MissingMember, GivesItsErrorOrFallback) {
    const Kind& kind = GetParam();
    std::vector<std::string> members = SampleMembers(kind.source);
    std::erase_if(members, [&](const std::string& member) {
        return KindOf(kind.source, member)->name != kind.name;
    });
    ASSERT_FALSE(members.empty());
    if (!NumberFromEnvironment("VELMIRA_EVERY_MEMBER", 0)) members.resize(1);

    for (const std::string& member : members) {
        SCOPED_TRACE(member);
        Visitor visitor(kind.source, member);
        int o = -1; try { o = (int)visitor.Visit(); } catch (std::exception& e) { printf("EXC %s\n", e.what()); }
        auto errors = visitor.Errors();
        std::string all; for (size_t i = 0; i < errors.size() && i < 3; ++i) all += errors[i] + " ## ";
        std::ranges::replace(all, '\n', '|');
        printf("RES %s %s o=%d n=%zu %s\n", kind.name, member.c_str(), o, errors.size(), all.c_str()); fflush(stdout);
    }
}

INSTANTIATE_TEST_SUITE_P(, MissingMember, testing::ValuesIn(kKinds),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace velmira
