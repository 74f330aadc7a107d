/*
 * Writes small setup scripts to a temporary folder, has a screen class read them, and compares the
 * resulting setup with the numbers that went in or with the defaults. The fixture's Read makes the
 * whole trip: compile and store the script, index the folder with CFileJoin, then call SetupStatic
 * before Setup. It hands out a reference to a setup that the screen class keeps, so the values
 * behind it hold only until the next reading for that screen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "authoring/script.h"
#include "game/extras_screen.h"
#include "game/option_screen.h"
#include "game/save_load_screen.h"
#include "game/title_screen.h"
#include "resources/file_join.h"
#include "support/temp_folder.h"

namespace velmira {
namespace {

using authoring::Script;
using testing::ElementsAre;

class SetupFiles : public testing::Test {
protected:
    // The folder goes away when this returns, so SetupStatic must have taken in what it needs by
    // then. A name that the screen doesn't look for leaves it with its defaults, which is how a
    // test gets them back.
    template <class Screen>
    const auto& Read(const std::string& name, const Script& script) {
        const TempFolder folder;
        folder.Write("ZSD/" + name + ".ZSD", script.CompileScrambled());
        CFileJoin scenarios;
        EXPECT_TRUE(scenarios.Initialize(folder.Root(), "ZSD", ".ZSD"));
        Screen::SetupStatic(scenarios);
        return Screen::Setup();
    }

    const TitleSetup& Title(const Script& script) { return Read<CDIBTitleScreen>("TITLE", script); }
};

TEST_F(SetupFiles, ItemsComeInAnyOrderAndLastUntilTheNextReading) {
    // Item 3 of section 1 must leave the title's music at M01, and item 25 must leave control 5
    // where it is, though it carries the same numbers as item 24, which moves control 4.
    const TitleSetup& setup = Title(Script()
                                        .Setup(0, 66, 5000)
                                        .Setup(1, 3, "OTHER SECTION")
                                        .Setup(0, 24, 7, 8)
                                        .Setup(0, 25, 7, 8)
                                        .Setup(0, 65, 11, "text", 33));
    EXPECT_EQ(setup.idleTime, 5000);
    EXPECT_EQ(setup.music, "M01");
    EXPECT_EQ(setup.controls[4].pos, (Point{7, 8}));
    EXPECT_EQ(setup.controls[5].pos, (Point{630, 445}));
    // Reading item 65 ends at the text: 11 arrives, the other two fades keep 1000 and 300, and the
    // 33 behind the text is not used.
    EXPECT_THAT((std::array{setup.askFade, setup.quitFade, setup.stayFade}),
                ElementsAre(11, 1000, 300));

    // No title script is in this folder, so the 5000 from above has to give way to the default.
    EXPECT_EQ(Read<CDIBTitleScreen>("UNRELATED", Script()).idleTime, 125000);
}

TEST_F(SetupFiles, JumpRowsAreReadInWholeCyclesAndTheLaterOneWins) {
    Script script;
    // Each pair is a row and its target, written for items 40 to 44 as one cycle. Row 0 comes
    // twice and ends with target 2, row 1 gets 4, and rows 256 and -1 are dropped. The item number
    // goes in as the last value, so the 43 below proves that control 3 got its own item.
    for (const auto& [row, target] : {std::pair{0, 1}, {0, 2}, {256, 3}, {-1, 3}, {1, 4}}) {
        for (int item = 40; item <= 44; ++item) script.Setup(0, item, row, target, 0, 0, 0, item);
    }
    EXPECT_THAT(Title(script).controls[3].jumps,
                ElementsAre(JumpRow{2, 0, 0, 0, 43}, JumpRow{4, 0, 0, 0, 43}));

    // With item 41 missing the cycle breaks off: control 0 has its row, but the 2s of item 42
    // never reach control 2, whose row stays at -1 throughout.
    const TitleSetup& gap =
        Title(Script().Setup(0, 40, 0, 1, 1, 1, 1, 1).Setup(0, 42, 0, 2, 2, 2, 2, 2));
    EXPECT_THAT(gap.controls[0].jumps, ElementsAre(JumpRow{1, 1, 1, 1, 1}));
    EXPECT_THAT(gap.controls[2].jumps, ElementsAre(JumpRow{-1, -1, -1, -1, -1}));
}

TEST_F(SetupFiles, AJumpRowCutShortKeepsTheTargetsThatItLeavesOut) {
    Script script;
    for (int item = 40; item <= 44; ++item) script.Setup(0, item, 0, 1, 2, 3, 4, 5);
    // The second cycle overwrites value by value from the left. Item 40 changes two targets, item
    // 41 stops at the text after one, and item 42 names the row alone and changes nothing.
    script.Setup(0, 40, 0, 6, 7).Setup(0, 41, 0, 6, "text", 7).Setup(0, 42, 0);
    const TitleSetup& setup = Title(script);
    EXPECT_THAT(setup.controls[0].jumps, ElementsAre(JumpRow{6, 7, 3, 4, 5}));
    EXPECT_THAT(setup.controls[1].jumps, ElementsAre(JumpRow{6, 2, 3, 4, 5}));
    EXPECT_THAT(setup.controls[2].jumps, ElementsAre(JumpRow{1, 2, 3, 4, 5}));
}

TEST_F(SetupFiles, ASliderHasTenPartsAndItsOwnItem) {
    const OptionSetup& setup = Read<CDIBOptionScreen>(
        "OPTION", Script().Setup(2, 98, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10).Setup(2, 172, 7, 20, 30));
    // The last five of the ten values are the second set of parts. Control 12 has no item here and
    // shows the defaults.
    EXPECT_EQ(setup.controls[8].secondParts, (StateParts{6, 7, 8, 9, 10}));
    EXPECT_EQ(setup.controls[12].secondParts, (StateParts{51, 52, 53, 54, 55}));
    EXPECT_EQ(setup.sliders[2].id, 8);
    EXPECT_TRUE(setup.sliders[2].vertical);
    EXPECT_EQ(setup.sliders[2].endMargin, 30);
}

TEST_F(SetupFiles, ValuesOutOfRangeKeepTheirDefaults) {
    const SaveLoadSetup& slots =
        Read<CDIBSaveLoadScreen>("SAVELOAD", Script().Setup(4, 210, 6, 20));
    // Six pages are refused, so the 5 stays.
    EXPECT_EQ(slots.pages, 5);
    EXPECT_EQ(slots.slotsPerPage, 20);

    // These values lie on or just past the limits: 0 and 31 thumbnails and 21 groups are refused,
    // while 20 groups are taken. In item 1400 the numbers after the name are judged one by one, so
    // -1 and 2000 leave 0 and 1 in place and the 9 still counts. The BEYOND entries point outside
    // their tables; groups and entries count from one there, which makes entry 0 too low.
    const ExtrasSetup& extras = Read<CDIBOmakeScreen>("OMAKE", Script()
                                                                   .Setup(5, 1100, 0)
                                                                   .Setup(5, 1101, 31)
                                                                   .Setup(5, 1200, 21)
                                                                   .Setup(5, 1201, 20)
                                                                   .Setup(5, 1400, "V", -1, 2000, 9)
                                                                   .Setup(5, 1, 100, "BEYOND")
                                                                   .Setup(5, 13, 21, 1, "BEYOND")
                                                                   .Setup(5, 13, 1, 0, "BEYOND"));
    EXPECT_THAT((std::array{extras.pictures.thumbnailsPerPage, extras.scenes.thumbnailsPerPage,
                            extras.pictures.groups, extras.scenes.groups, extras.countVariable,
                            extras.groupVariable, extras.entryVariable}),
                ElementsAre(16, 16, 7, 20, 0, 1, 9));
}

TEST_F(SetupFiles, TheExtrasListsAreReadWholeAndEachModeHasItsOwnItems) {
    Script script;
    // Titles count from zero and are written backwards, so the reading can't depend on their
    // order.
    for (int title = 9; title >= 0; --title) script.Setup(5, 1, title, "T" + std::to_string(title));
    // Group 20, entry 10 lands at [19][9], the last place in the table. Item 23 belongs to the
    // scenes, so the pictures keep their default name at that place.
    script.Setup(5, 23, 20, 10, "LAST").Setup(5, 23, 1, 2, "EARLY").Setup(5, 465, 3, 4);
    const ExtrasSetup& setup = Read<CDIBOmakeScreen>("OMAKE", script);

    EXPECT_EQ(setup.musicTitles[0], "T0");
    EXPECT_EQ(setup.musicTitles[9], "T9");
    EXPECT_EQ(setup.scenes.thumbnailSprites[0][1], "EARLY");
    EXPECT_EQ(setup.scenes.thumbnailSprites[19][9], "LAST");
    EXPECT_EQ(setup.pictures.thumbnailSprites[19][9], "CGC20P10_P");
    EXPECT_EQ(setup.scenes.controls[65].pos, (Point{3, 4}));
    EXPECT_EQ(setup.pictures.controls[65].pos, (Point{0, 0}));
}

}  // namespace
}  // namespace velmira
