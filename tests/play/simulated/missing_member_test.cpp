// Each kind of member is tried with the first of its kind. VELMIRA_EVERY_MEMBER=1 tries them all.

#include <fmt/format.h>
#include <fnmatch.h>
#include <gtest/gtest.h>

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
#include "sample/names.h"
#include "screens/host.h"
#include "services/save_data.h"

namespace velmira {
namespace {

using enum DataSource;

enum class Outcome {
    PlaysOn,
    // There is no error box, but the pointer can't light some controls.
    MouseFails,
    // Through the normal shut-down.
    Closes,
};
using enum Outcome;

// One row of the table below: which members it covers, and what a title that lacks one of them
// must do.
struct Kind {
    const char* name;
    DataSource source;
    // A shell pattern with ksh's extensions. A member belongs to the first kind that matches.
    const char* members;
    Outcome outcome;
    // The same for the first error box, with "{}" for the member's name; null for no box.
    const char* error = nullptr;
};

// GoogleTest finds this by its name and shows the pattern instead of the bytes of the struct.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.members;
}

// "{}" is filled in first and the result is then matched as a pattern. For WATCH.MPG it accepts
// the file name both as WATCH and as WATCH.MPG, because ?(...) makes the extension optional.
constexpr char kLayerError[] = "【@(LYIMAGE|IMREAD)】読み込みエラー(ファイル名：{}?(.MPG))";
constexpr char kControlError[] = "読み込みエラー\nOBJECT:CDIBBaseCtrl\nFILE:{}?(.ZGD)";
constexpr char kScreenError[] = "読み込みエラー\nOBJECT:CDIB*Screen\nFILE:{}";

// The order within a source matters. NAME_P.ZGD also fits the pattern of Buttons, and belongs to
// NamePlates only because that row comes earlier. Each source ends with a "*" row, which must stay
// last and ensures that every member has a kind.
const Kind kKinds[] = {
    {"HitMap", Data, "*.BMP", MouseFails},
    {"Cursor", Data, "*.CUR", PlaysOn},
    {"MovieOnALayer", Data, "WATCH.MPG", PlaysOn, kLayerError},
    {"Movie", Data, "*", PlaysOn},

    {"OptionalSprite", Sprites, "@(FLARE|FONT|RAINDROP|SHAPE_*|TITLE|CGC02*).ZGD", PlaysOn},
    {"Rule", Sprites, "RULE_*", PlaysOn, "読み込みエラー\nOBJECT:CDIBOverlap\nFILE:{}"},
    {"Answers", Sprites, "*_ASK*", PlaysOn, kControlError},
    {"SceneThumbnails", Sprites, "SCENEC*", PlaysOn, kControlError},
    {"SceneGallery", Sprites, "SCENE_*", PlaysOn, kScreenError},
    {"NamePlates", Sprites, "NAME_P.ZGD", Closes, "エラー\nOBJECT:CDIBSnrScreen\nNAME:mpMesWnd"},
    {"Background", Sprites, "@(*_B|TITLE0?|MUSIC_P).ZGD", Closes, kScreenError},
    {"Buttons", Sprites, "@(*_P|*_PICK*).ZGD", Closes, kControlError},
    {"Picture", Sprites, "*", PlaysOn, kLayerError},

    {"FirstScenario", Scenarios, "START.ZSD", Closes, "データを読み込めませんでした。"},
    {"OpenedFromExtras", Scenarios, "@(CGVIEW|SHORE).ZSD", Closes, kScreenError},
    {"List", Scenarios, "*LIST.ZSD", PlaysOn},
    // The built-in values take over. They put the controls elsewhere, or name other sprites.
    {"Layout", Scenarios, "@(TITLE|CONF|OPTION|MESWND).ZSD", MouseFails},
    {"LayoutWithNames", Scenarios, "@(SAVELOAD|OMAKE).ZSD", Closes, "読み込みエラー\n*"},
    {"Chapter", Scenarios, "*", Closes, "【LS】読み込みエラー(ファイル名：{})"},

    {"EffectInASlot", Effects, "@(CHIME|RAIN|WAVES).OGG", PlaysOn,
     "【SEREAD】読み込みエラー(ファイル名：{})"},
    {"Effect", Effects, "*", PlaysOn},
    {"TitleMusic", Music, "M01.OGG", PlaysOn},
    {"StoryMusic", Music, "*", PlaysOn, "【BGMPLAY】読み込みエラー(ファイル名：{})"},
    {"TestVoice", Voices, "TEST.OGG", PlaysOn},
    {"ListedVoice", Voices, "BOW*", PlaysOn, "【VOICEPLAY】読み込みエラー(ファイル名：{})"},
    {"Voice", Voices, "*", PlaysOn, "【MESVPLAY】読み込みエラー(ファイル名：{})"},
};

// The pattern must cover the whole text. FNM_EXTMATCH, a GNU extension, is what gives @(...) and
// ?(...) their meaning.
bool Matches(const std::string& text, const std::string& pattern) {
    return fnmatch(pattern.c_str(), text.c_str(), FNM_EXTMATCH) == 0;
}

// Returns a pointer into kKinds. It would point past the end if nothing matched, which the closing
// "*" row of each source prevents.
const Kind* KindOf(DataSource source, const std::string& member) {
    return std::ranges::find_if(kKinds, [&](const Kind& kind) {
        return kind.source == source && Matches(member, kind.members);
    });
}

// Goes everywhere in a title that lacks one member.
class Visitor : public SampleRig {
public:
    Visitor(DataSource source, const std::string& missing) {
        const Path folder = installFolder() / kDataSources.at(static_cast<size_t>(source)).name;
        // The source may be an archive file or a folder. Either is replaced by a folder with all
        // the members except the missing one.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        CFileJoin whole = OpenSampleSource(source);
        for (const std::string& member : SampleMembers(source)) {
            if (member != missing)
                Put(folder.filename() / member, whole.ReadMember(member).value());
        }
    }

    // Ends back on the title's menu, as soon as the member has been missed.
    Outcome Visit(bool untilAnError) {
        // The end of the program arrives as an exception out of whichever step was running, so the
        // steps themselves needn't check for it. Error boxes shown before that can still be read
        // from Errors().
        try {
            StartTitle();
            for (const auto visit :
                 {&Visitor::VisitMenus, &Visitor::VisitExtras, &Visitor::VisitStory}) {
                // Once the member has been missed, the remaining visits are skipped.
                if (!WasMissed()) (this->*visit)();
            }
            // Some members are needed on one route only, or by chance.
            for (int route = 0; untilAnError && !WasMissed() && route < kMaxRoutes; ++route) {
                // The bits of the route choose the branches: route 5 gives {1, 0, true}. Routes 0
                // to 7 cover all eight combinations, and 8 to 15 repeat those of 4 to 7 to give
                // chance more goes.
                PlayStory({route % 2, route / 2 % 2, route >= 4});
            }
            return MissedClicks() > 0 ? MouseFails : PlaysOn;
        } catch (const ProgramEnded&) {
            EXPECT_EQ(exitCode(), 0);
            return Closes;
        }
    }

private:
    static constexpr int kMaxRoutes = 16;

    bool WasMissed() const { return !Errors().empty() || MissedClicks() > 0; }

    void OperateInWindow(int button) {
        // Window() can be null, so its presence is tested before it is asked anything, and is
        // certain by the time it is dereferenced below.
        GoOnUntil([this] { return Window() && Window()->IsWaitingForClick(); });
        Operate(*Window(), button);
    }

    void VisitMenus() {
        Operate(CDIBTitleScreen::Options);
        Operate(CDIBOptionScreen::EffectTest);
        Operate(CDIBOptionScreen::VoiceTest);
        Operate(CDIBOptionScreen::Ok);
        Operate(CDIBTitleScreen::End);
        Operate(CDIBConfScreen::No);
        Operate(CDIBTitleScreen::Start);
        // Saving comes first, so that loading finds something in the same slot.
        for (const int button : {MesWndSetup::Save, MesWndSetup::Load}) {
            OperateInWindow(button);
            Operate(CDIBSaveLoadScreen::FirstSlot);
            Operate(CDIBConfScreen::Yes);
        }
        OperateInWindow(MesWndSetup::ToTitle);
        Operate(CDIBConfScreen::Yes);
    }

    void VisitStory() { PlayStory({.encore = kStayForTheShow}); }

    // False when the gallery is empty.
    bool OpenFirstThumbnail() {
        const CDIBBaseCtrl* thumbnail = CurrentScreen()->GetCtrl(ExtrasSetup::FirstThumbnail);
        if (!thumbnail || !thumbnail->IsShow()) return false;
        Operate(ExtrasSetup::FirstThumbnail);
        return true;
    }

    void VisitExtras() {
        // The extras are visited before the story is played, so the flags that make a picture and
        // a scene available are set by hand.
        host().SaveData().SetCGFlag(sample::picture::kDusk);
        host().SaveData().SetSceneFlag(sample::chapter::kShore);
        Operate(CDIBTitleScreen::Extras);
        Operate(ExtrasSetup::FirstGroup + 1);
        // The result doesn't matter here: if nothing opens, the wait below finds the extras screen
        // already there.
        OpenFirstThumbnail();
        GoOnUntil([this] { return IsSettledOn<CDIBOmakeScreen>(); });
        Operate(ExtrasSetup::ModeSwitch);
        // WasMissed is asked first, so that no scene is started when the visit has already served
        // its purpose.
        if (!WasMissed() && OpenFirstThumbnail()) {
            OperateInWindow(MesWndSetup::ToTitle);
            Operate(CDIBConfScreen::Yes);
        }
        // The story visit that may come next starts from the title menu.
        ReturnToTitle();
    }
};

class MissingMember : public testing::TestWithParam<Kind> {};

TEST_P(MissingMember, GivesItsErrorOrFallback) {
    const Kind& kind = GetParam();
    std::vector<std::string> members = SampleMembers(kind.source);
    // Keeps the members whose first matching row is this one. The names are compared as pointers,
    // which works because the parameter is a copy of a row and so holds the same pointer.
    std::erase_if(members, [&](const std::string& member) {
        return KindOf(kind.source, member)->name != kind.name;
    });
    // A row that covers no member fails here. Without this, resize(1) would make up a member with
    // a blank name.
    ASSERT_FALSE(members.empty());
    // SampleMembers sorts its names, so the one that is kept is the first in that order.
    if (!NumberFromEnvironment("VELMIRA_EVERY_MEMBER", 0)) members.resize(1);

    for (const std::string& member : members) {
        SCOPED_TRACE(member);
        // Each member gets a Visitor of its own, so errors and missed clicks don't carry over from
        // the one before.
        Visitor visitor(kind.source, member);
        EXPECT_EQ(visitor.Visit(kind.error != nullptr), kind.outcome);
        const std::vector<std::string> errors = visitor.Errors();
        const std::string expected =
            fmt::format(fmt::runtime(kind.error ? kind.error : ""), Path(member).stem().string());
        // Only the first box is compared, and any that follow it are ignored.
        EXPECT_PRED2(Matches, errors.empty() ? "" : errors.front(), expected);
    }
}

// The row's name becomes part of the test's name, so it must be unique in the table and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(, MissingMember, testing::ValuesIn(kKinds),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace velmira
