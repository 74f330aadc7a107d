/*
 * Checks how the parameters of an OVERLAP command become a transition record. Read compiles a
 * single command into a scenario file, loads it through the same reader that scenarios use and
 * returns what ReadTransition makes of it, a variant whose index is the kind. The tests then look
 * at the kind, the duration and the order of the fields.
 */
#include "scenario/overlap_params.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <variant>

#include "authoring/script.h"
#include "base/overloaded.h"
#include "resources/file_join.h"
#include "support/kind_cases.h"
#include "support/temp_folder.h"

namespace velmira {
namespace {

using namespace authoring;

class OverlapParams : public testing::Test {
protected:
    void SetUp() override {
        // The file is there before the source is initialized on its folder; Read later replaces
        // the content under the same name.
        mFolder.WriteText("ZSD/TEST.ZSD", "");
        ASSERT_TRUE(mSource.Initialize(mFolder.Root(), "ZSD", ".ZSD"));
    }

    // Each call overwrites the file and loads it anew, so calls don't depend on each other. The
    // name "test" in small letters also shows that the case of a file name doesn't matter.
    Transition Read(const Params& params) {
        mFolder.Write("ZSD/TEST.ZSD", Script().Add(Command::OVERLAP, params).Compile());
        EXPECT_TRUE(mReader.Read("test"));
        return ReadTransition(CommandArgs(mReader));
    }

    TempFolder mFolder;
    CFileJoin mSource;
    // Made from mSource, so it has to be declared after it.
    CSnrBuffer mReader{mSource};
};

// OVERLAP's parameters, the kind that they give, and the kind of the record whose row they are.
struct KindCase {
    Params params;
    // One more than the first parameter: {4, 500, 1} gives 5.
    size_t kind;
    size_t recordKind;
};

// Just the record's type matters, not its value: it selects the kind that the type has in the
// variant. The result is an array because the cases of a kind are gathered as a list.
template <typename Record>
std::array<KindCase, 1> Row(const Record&, Params params, size_t kind) {
    return {KindCase{std::move(params), kind, kTransitionKind<Record>}};
}

TEST_F(OverlapParams, EachFirstParameterGivesItsKind) {
    // The numbers are written out, so that a change in the order of the kinds shows.
    // clang-format off
    const Overloaded caseOf{
        [](const BltTransition& record) { return Row(record, {0, 500}, 1); },
        [](const FadeTransition& record) { return Row(record, {1, 500}, 2); },
        [](const AlphaTransition& record) { return Row(record, {2, 500, 1, "RULE"}, 3); },
        [](const WipeTransition& record) { return Row(record, {3, 500, 1, "SHAPE"}, 4); },
        [](const RotateTransition& record) { return Row(record, {4, 500, 1}, 5); },
        [](const LensFlareTransition& record) {
            return Row(record, {5, 500, "FLARE", 0, 500, 1}, 6);
        },
        [](const TwistTransition& record) { return Row(record, {6, 500, 1}, 7); },
        [](const BoundTransition& record) { return Row(record, {7, 500, 1, 2, 3, 4}, 8); },
        [](const KacchinTransition& record) { return Row(record, {8, 500, 1}, 9); },
        [](const GlassTransition& record) { return Row(record, {9, 500, 1}, 10); },
        [](const FireTransition& record) { return Row(record, {10, 500}, 11); },
        [](const WaterTransition& record) { return Row(record, {11, 500}, 12); },
        [](const FilmTransition& record) { return Row(record, {12, "anything", 1}, 13); },
        [](const RotDoorTransition& record) { return Row(record, {13, 500, 1}, 14); },
        [](const BlurTransition& record) { return Row(record, {14, 500, 1}, 15); },
    };
    // clang-format on
    for (const auto& [params, kind, recordKind] : CasesOfEveryKind<std::vector<KindCase>>(caseOf)) {
        SCOPED_TRACE(kind);
        const Transition transition = Read(params);
        // The first check pins the number itself, the second ties it to the record type, so a row
        // placed under the wrong record fails too.
        EXPECT_EQ(transition.index(), kind);
        EXPECT_EQ(transition.index(), recordKind);
    }

    // The known first parameters run from 0 to 14; one step beyond either end gives no transition
    // instead of an error.
    for (const int first : {15, -1}) {
        EXPECT_TRUE(std::holds_alternative<NoTransition>(Read({first, 500}))) << first;
    }
}

TEST_F(OverlapParams, ACutAndAFadeLastOneMillisecondLonger) {
    EXPECT_EQ(std::get<BltTransition>(Read({0, 500})).duration, 501);
    EXPECT_EQ(std::get<FadeTransition>(Read({1, 0})).duration, 1);
    // One more than INT_MAX doesn't fit in an int, so the longest duration stays as it is.
    EXPECT_EQ(std::get<FadeTransition>(Read({1, INT_MAX})).duration, INT_MAX) << "no overflow";
    EXPECT_EQ(std::get<FireTransition>(Read({10, 500})).duration, 500);
}

TEST_F(OverlapParams, FieldsFollowTheParametersInOrder) {
    const auto alpha = std::get<AlphaTransition>(Read({2, 800, 2, "RULE"}));
    EXPECT_EQ(alpha.duration, 800);
    EXPECT_EQ(alpha.mode, AlphaTransition::Mode::SoftEdge);
    EXPECT_EQ(alpha.ruleImage, "RULE");
    // The command above has no fifth parameter, and 255 takes its place; the next line gives 64
    // and gets it.
    EXPECT_EQ(alpha.softness, 255);
    EXPECT_EQ(std::get<AlphaTransition>(Read({2, 800, 2, "RULE", 64})).softness, 64);

    const auto flare = std::get<LensFlareTransition>(Read({5, 900, "FLARE", 100, 700, 1}));
    EXPECT_EQ(flare.duration, 900);
    EXPECT_EQ(flare.flareSprite, "FLARE");
    EXPECT_EQ(flare.flareStart, 100);
    EXPECT_EQ(flare.flareEnd, 700);
    EXPECT_EQ(flare.side, LensFlareTransition::Side::Right);

    // Negative distances keep their sign, and the 11 is the number of the mode, not its place in
    // this list.
    const auto bound = std::get<BoundTransition>(Read({7, 600, 11, 3, -20, 30}));
    EXPECT_EQ(bound.duration, 600);
    EXPECT_EQ(bound.mode, BoundTransition::Mode::DampedSwell);
    EXPECT_EQ(bound.count, 3);
    EXPECT_EQ(bound.dx, -20);
    EXPECT_EQ(bound.dy, 30);
}

}  // namespace
}  // namespace velmira
