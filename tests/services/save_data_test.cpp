/*
 * Runs a game in a temporary install folder, saves slots and the configuration, and checks the
 * files byte by byte as well as what a later run gets back from them. Slots hold one moment of
 * play: variables, strings, names of pictures and sounds, a thumbnail and the scenario's state.
 * The configuration holds what outlives a slot: the higher variables, read text, seen flags and
 * options. Damaged files are made by patching good ones, so the offsets below must agree with the
 * layout that the first test checks.
 */
#include "services/save_data.h"

#include <gtest/gtest.h>

#include <climits>

#include "authoring/ogg_writer.h"
#include "authoring/script.h"
#include "authoring/sprite_writer.h"
#include "base/build_settings.h"
#include "media/bgm_buffer.h"
#include "media/se_buffer.h"
#include "screens/host.h"
#include "support/game_rig.h"
#include "support/pictures.h"
#include "support/simulated_audio.h"

namespace velmira {
namespace {

using namespace std::string_literals;

// Its red part is 0, which the thumbnail test uses to tell this sprite from the white half of the
// screen.
constexpr Pixel kBlue = 0xFF0000C0;

// Offsets in a slot file with the usual thumbnail.
constexpr size_t kVariablesAt = 112 + 76800;
// Before the strings come 1000 variables of 4 bytes and the scenario's file name in 256.
constexpr size_t kStringsAt = kVariablesAt + 4000 + 256;
// Each of the three tables has 256 entries of 64 bytes. Strings are the first and picture names
// the second.
constexpr size_t kMusicAt = kStringsAt + 3 * 16384;
// Counted from the end of the 32 check digits. From kMusicAt it is 66 bytes for the music, 256 x
// 34 for the effects and 256 x 64 for the voice list, together 25154, so 130320 + 25154 = 155474.
constexpr size_t kStateAt = 32 + 155442;

// Bytes to lay over a good file, starting at an offset. The text in front names the case when a
// check fails.
struct Damage {
    const char* what;
    size_t at;
    std::string bytes;
};

class Saves : public testing::Test, protected GameRig {
protected:
    void SetUp() override {
        Put("ZGD/SKY.ZGD", authoring::WriteSprite(SolidPicture(8, 8, kBlue)->View()));
        Put("BGM/THEME.OGG", WriteOgg(authoring::Tone(440, 0.5)));
        Put("SE/RAIN.OGG", WriteOgg(authoring::Tone(1000, 0.1)));
        // Three of these records count for group 3: DAWN is picture 0, TOO_FEW picture 1 and DUSK
        // picture 2. The configuration test works out its flag offsets from these numbers.
        Put("ZSD/CGLIST.ZSD", authoring::Script()
                                  .ListPicture(3, {"DAWN", "DAWN2"})
                                  .ListPicture(20, {"NO_SUCH_GROUP"})
                                  .ListPicture(3, std::vector<std::string>(21, "TOO_MANY"))
                                  .Setup(100, 1, 1, 3, "OTHER_ITEM")
                                  .Setup(100, 0, 2, 3, "TOO_FEW")
                                  .ListPicture(3, {"DUSK"})
                                  .Compile());
        Put("ZSD/SCENELIST.ZSD",
            authoring::Script().ListScene(-1, "A").ListScene(1, "A").ListScene(1, "B").Compile());
        ASSERT_TRUE(StartBlank());
    }

    CSaveData& Data() { return host().SaveData(); }
    GameState& State() { return Data().State(); }

    // A file that can't be read gives an empty string, so the comparison that follows fails
    // instead of the helper.
    std::string File(const Path& name) {
        return std::string(AsText(ReadWholeFile(installFolder() / name).value_or(Bytes())));
    }

    void PutDamaged(const Path& name, std::string file, const Damage& damage) {
        // The file is taken by value, so the caller's good copy can serve for the next case. Bytes
        // that reach past the end make the file longer, which the case of the oversized state
        // needs.
        Put(name, AsBytes(file.replace(damage.at, damage.bytes.size(), damage.bytes)));
    }

    // Sets values that can be told apart in the file, at entries 1, 2 and 255, so a wrong entry
    // size or table offset shows up. RAIN is read twice but played once, to have a sounding and a
    // silent effect.
    void PlayAWhile() {
        State().subtitle = "Chapter 1";
        State().variables[1] = -2;
        State().strings[1] = "Mira";
        State().images[2] = host().Sprites().Read("SKY");
        State().voiceList[255] = "LAST";
        State().scenarioState = {0, 0, 0};
        Data().SetSnrFName("START");
        ASSERT_TRUE(host().Music().Read("THEME") && host().Music().Play(0, true));
        State().effects[1] = host().Effects().Read("RAIN");
        State().effects[2] = host().Effects().Read("RAIN");
        ASSERT_TRUE(host().Effects().Play(State().effects[1], 0, true));
    }
};

TEST_F(Saves, ASlotFileHasItsLayout) {
    PlayAWhile();
    Data().SetThumbnailStyle(thumbnail::Plain{0x00112233});
    ASSERT_TRUE(Data().CreateSaveSum(*SolidPicture(800, 600, 0)));
    ASSERT_TRUE(Data().SaveGame(7));

    const std::string file = File("SAVE/GAME07.SAV");
    // The last 4 bytes of the 155478 are the length of the scenario state, and its 3 bytes follow.
    ASSERT_EQ(file.size(), 155478 + 3);
    // Numbers are stored with the low byte first. The one at 32 is 0x25F32 = 155442, the bytes
    // between the check digits and the state; the one at 100 is 0x12C00 = 76800 = 160 x 120 x 4.
    // The plain colour was given without alpha but is stored opaque, with FF last.
    std::vector<std::pair<size_t, std::string>> fields = {
        {32, "\x32\x5F\2\0Chapter 1\0"s},
        {100, "\0\x2C\1\0\xA0\0\0\0\x78\0\0\0\x33\x22\x11\xFF"s},
        {kVariablesAt + 4, "\xFE\xFF\xFF\xFF"},
        {kVariablesAt + 4000, "START\0"s},
        {kStringsAt + 64, "Mira\0"s},
        {kStringsAt + 16384 + 2 * 64, "SKY\0"s},
        {kMusicAt, "THEME" + std::string(59, '\0') + "\1\1"},
        {kMusicAt + 66 + 34, "RAIN" + std::string(28, '\0') + "\1\1RAIN" + std::string(30, '\0')},
        {kStateAt - 64, "LAST\0"s},
        {kStateAt, "\3\0\0\0"s},
    };
    // Both fields depend on the build's own texts, so they are left out for a build with others.
    // The scenario state is three zero bytes, yet is stored as 60b: it does not go into the file
    // as it is.
    if (kTitleText == "Velmira" && kCheckWord == "SAVEDATA") {
        // From md5sum, of "VelmiraSAVEDATA" and of "Velmira0".
        fields.insert(fields.end(),
                      {{0, "cb1d38e58342a875b3e3cc78d1fd035b"}, {kStateAt + 4, "60b"}});
    }
    for (const auto& [at, expected] : fields) {
        EXPECT_EQ(file.substr(at, expected.size()), expected) << at;
    }
}

TEST_F(Saves, LoadingInALaterRunBringsBackStateAndSound) {
    PlayAWhile();
    ASSERT_TRUE(Data().SaveGame(12));
    Quit();
    // The file is renamed before its folder, because its path still goes through SAVE. Slots must
    // be found whatever the case of either name.
    std::filesystem::rename(installFolder() / "SAVE/GAME12.SAV",
                            installFolder() / "SAVE/game12.sav");
    std::filesystem::rename(installFolder() / "SAVE", installFolder() / "Save");
    ASSERT_TRUE(StartBlank());

    // The summary is read from the file without loading the slot, so it is there before any state
    // has been restored. Slot 11 was never saved and gives none.
    const std::optional<SlotSummary> summary = Data().GetSubTitle(12);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->subtitle, "Chapter 1");
    EXPECT_EQ(summary->thumbnail->Bounds(), (Rect{0, 0, 160, 120}));
    EXPECT_FALSE(Data().GetSubTitle(11));

    ASSERT_TRUE(Data().LoadGame(12));
    EXPECT_EQ(State().variables[1], -2);
    EXPECT_EQ(State().strings[1], "Mira");
    // The slot holds just the name SKY, so the picture was read again from its sprite.
    EXPECT_EQ(State().images[2]->At(0, 0), kBlue);
    EXPECT_EQ(State().scenarioState, Bytes(3));
    EXPECT_EQ(host().Effects().GetName(State().effects[2]), "RAIN");
    EXPECT_FALSE(host().Effects().IsPlay(State().effects[2]));
    // Both loop, so they are still heard after their own length.
    RunFor(900);
    EXPECT_GT(AmplitudeAt(Sound(), 440), 0.05);
    EXPECT_GT(AmplitudeAt(Sound(), 1000), 0.05);
}

TEST_F(Saves, AfterMusicThatCantBeReadTheSlotKeepsTheLastPieceReadStopped) {
    PlayAWhile();
    EXPECT_FALSE(host().Music().Read("GONE"));
    ASSERT_TRUE(Data().SaveGame(3));
    // The failed read stops the music but does not replace its name. Of the two closing bytes the
    // first drops to 0 with the stop, and the second stays 1.
    EXPECT_EQ(File("SAVE/GAME03.SAV").substr(kMusicAt, 66), "THEME" + std::string(60, '\0') + "\1");

    ASSERT_TRUE(Data().LoadGame(3));
    EXPECT_EQ(host().Music().GetName(), "THEME");
    RunFor(300);
    EXPECT_FALSE(host().Music().IsPlaying());
    EXPECT_LT(AmplitudeAt(Sound(), 440), 0.01);
    EXPECT_TRUE(host().Music().Play(0, true)) << "the piece is read, ready to play";
}

TEST_F(Saves, ADamagedSlotChangesNothing) {
    PlayAWhile();
    ASSERT_TRUE(Data().SaveGame(1));
    const std::string file = File("SAVE/GAME01.SAV");
    // Differs from the -2 in the slot, so a load that gave up halfway would show.
    State().variables[1] = 5;

    // Each case gets past the other checks as far as it can. A width of 161 needs 77280 bytes
    // where 76800 are stated. The negative size is -160 x -120, whose product fits the byte count
    // exactly, so the sign itself has to be checked. The last state is 0x100001 bytes long and
    // really present, one more than 1 MiB, so it is refused for its length and not for missing
    // bytes.
    const Damage damages[] = {
        {"foreign", 0, "x"},
        {"unterminated subtitle", 36, std::string(64, 'a')},
        {"thumbnail wider than its bytes", 104, "\xA1"},
        {"negative thumbnail", 104, "\x60\xFF\xFF\xFF\x88\xFF\xFF\xFF"},
        {"unterminated string", kStringsAt, std::string(64, 'a')},
        {"state longer than the file", kStateAt, "\4"},
        {"state above the limit", kStateAt, "\1\0\x10\0"s + std::string(0x100001, 'a')},
    };
    for (const Damage& damage : damages) {
        PutDamaged("SAVE/GAME01.SAV", file, damage);
        EXPECT_FALSE(Data().LoadGame(1)) << damage.what;
    }
    EXPECT_EQ(State().variables[1], 5);
    EXPECT_TRUE(host().Music().IsPlaying());

    // The check digits are compared without regard to case, so the same file with capitals must
    // load.
    std::string upperCase = file.substr(0, 32);
    for (char& digit : upperCase) digit = static_cast<char>(std::toupper(digit));
    PutDamaged("SAVE/GAME01.SAV", file, {"", 0, upperCase});
    EXPECT_TRUE(Data().LoadGame(1));
}

TEST_F(Saves, AThumbnailOfAnotherSizeIsKeptUntilTheNextSaveMakesItsOwn) {
    ASSERT_TRUE(Data().SaveGame(2));
    const std::string file = File("SAVE/GAME02.SAV");
    // 16 bytes of pixels for 2 x 2 at 4 bytes each. The later parts move forward with the smaller
    // thumbnail, so a reader has to go by the stated byte count and not by fixed offsets.
    const std::string small = "\x10\0\0\0\2\0\0\0\2\0\0\0"s + std::string(16, '\x7F');
    Put("SAVE/GAME02.SAV", AsBytes(file.substr(0, 100) + small + file.substr(kVariablesAt)));
    ASSERT_TRUE(Data().LoadGame(2));
    EXPECT_EQ(Data().Thumbnail().Bounds(), (Rect{0, 0, 2, 2}));

    Data().SetThumbnailStyle(thumbnail::Plain{kBlue});
    ASSERT_TRUE(Data().CreateSaveSum(*SolidPicture(800, 600, 0)));
    EXPECT_EQ(Data().Thumbnail().Bounds(), (Rect{0, 0, 160, 120}));
    EXPECT_EQ(Data().Thumbnail().At(159, 119), kBlue);
}

TEST_F(Saves, NothingIsWrittenWhenTheSaveFolderIsAFile) {
    // With a file of that name in the way the folder can't be made. Both saves must report it and
    // leave the file's content alone.
    Put("SAVE", AsBytes("mine"));
    EXPECT_FALSE(Data().SaveGame(1));
    EXPECT_FALSE(Data().SaveConfig());
    EXPECT_EQ(File("SAVE"), "mine");
}

TEST_F(Saves, TheConfigurationFileHasItsLayoutAndOutlivesTheRun) {
    ASSERT_TRUE(Data().SaveConfig());
    // The smallest size: 4000 bytes of variables, 4 for the count of read-text records, 40000 +
    // 400 of seen flags and 32 of options.
    EXPECT_EQ(File("SAVE/CONFIG.SAV").size(), 44436);

    // Variables up to 999 belong to the slots and those from 1000 on to the configuration. After
    // the restart the first is 0 again and the second still 2.
    State().variables[999] = 1;
    State().variables[1000] = 2;
    Data().Config().voicesOn = false;
    Data().Config().musicVolume = 200;
    Data().SetSnrFName("Story.zsd");
    Data().SetKidokuFlag(9);
    // Message 9 fits the first 1024 bytes of bits. Message 8192 needs byte 1024, so the bits grow
    // to two chunks and a spare one, the 3072 in the file size.
    Data().SetKidokuFlag(8192);
    Data().SetCGFlag("dusk.ZGD");
    // Matches no picture, since a name has to agree as a whole. DAWN's flag lies before DUSK's, so
    // the search for the first set flag would find it.
    Data().SetCGFlag("DAW");
    Data().SetSceneFlag("b");
    // No test line saves the configuration here: it is written as the run ends.
    ASSERT_TRUE(Restart());

    const std::string file = File("SAVE/CONFIG.SAV");
    ASSERT_EQ(file.size(), 44436 + 260 + 3072);
    EXPECT_EQ(file.substr(4000, 10), "\1\0\0\0Story\0"s);
    // The size 0x0C00 = 3072, then the first two bytes of bits. Message 9 is bit 1 of byte 1,
    // hence the 2.
    EXPECT_EQ(file.substr(4260, 6), "\0\x0C\0\0\0\2"s);
    constexpr size_t kFlagsAt = 4264 + 3072;
    // DUSK comes after TOO_FEW, which counts with the one name that it has.
    EXPECT_EQ(file.find('\1', kFlagsAt), kFlagsAt + (3 * 100 + 2) * 20);
    EXPECT_EQ(file[kFlagsAt + 40000 + 20 + 1], 1);
    EXPECT_EQ(file.substr(file.size() - 32),
              "\0\0\0\0\1\0\0\0\x80\0\0\0\x80\0\0\0\1\1\0\0\xC8\0\0\0\x80\0\0\0\x80\0\0\0"s);

    EXPECT_EQ(State().variables[999], 0);
    EXPECT_EQ(State().variables[1000], 2);
    EXPECT_EQ(Data().Config().musicVolume, 200);
    Data().SetSnrFName("STORY");
    EXPECT_TRUE(Data().CheckKidokuFlag(9));
    EXPECT_FALSE(Data().CheckKidokuFlag(10));
    EXPECT_EQ(Data().GetGallery().Pictures(3).size(), 3);
    EXPECT_TRUE(Data().GetGallery().IsPictureSeen(3, 2, 0));
    EXPECT_TRUE(Data().GetGallery().IsSceneSeen(1, 1));
}

TEST_F(Saves, AnUnchangedConfigurationIsNotWrittenAgain) {
    ASSERT_TRUE(Data().SaveConfig());
    const Path file = installFolder() / "SAVE/CONFIG.SAV";
    // Set back by an hour, so that a rewrite shows however coarse the file system's times are.
    const auto longAgo = last_write_time(file) - std::chrono::hours(1);
    last_write_time(file, longAgo);

    EXPECT_TRUE(Data().SaveConfig());
    EXPECT_EQ(last_write_time(file), longAgo);
    Data().Config().musicVolume = 1;
    EXPECT_TRUE(Data().SaveConfig());
    EXPECT_GT(last_write_time(file), longAgo);
}

TEST_F(Saves, ADamagedConfigurationIsRefusedAndKept) {
    ASSERT_TRUE(Data().SaveConfig());
    const std::string file = File("SAVE/CONFIG.SAV");

    // The music volume becomes 256 and the effect volume -1. Values out of range are brought back
    // to 255 and 0 and don't make the file a damaged one.
    PutDamaged("SAVE/CONFIG.SAV", file, {"", file.size() - 12, "\0\1\0\0\xFF\xFF\xFF\xFF"s});
    ASSERT_TRUE(Data().LoadConfig());
    EXPECT_EQ(Data().Config().musicVolume, 255);
    EXPECT_EQ(Data().Config().effectVolume, 0);

    // The run has to end before the file is damaged, because ending it writes the configuration.
    Quit();
    PutDamaged("SAVE/CONFIG.SAV", file, {"one read-text entry too many", 4000, "\1"});
    const std::string damaged = File("SAVE/CONFIG.SAV");
    ASSERT_TRUE(StartBlank());
    EXPECT_EQ(Data().Config(), Configuration());
    // Looked at after this run has ended too, so that its own save can't have replaced the damaged
    // file.
    Quit();
    EXPECT_EQ(File("SAVE/CONFIG.SAV.damaged"), damaged);
}

TEST_F(Saves, TheSeenFlagsAndOptionsAreTheLastBytesOfTheConfiguration) {
    Data().Config().musicVolume = 200;
    Data().SetSceneFlag("b");
    Data().SetSnrFName("STORY");
    Data().SetKidokuFlag(9);
    Quit();
    const std::string file = File("SAVE/CONFIG.SAV");
    // Pictures 20 x 100 x 20, scenes 20 x 20 and the options' 32 bytes close the file, after the
    // variables, the count and one record of 260 bytes with 1024 bytes of bits.
    constexpr size_t kClosingSize = 40000 + 400 + 32;
    ASSERT_EQ(file.size(), 4004 + 260 + 1024 + kClosingSize);

    std::string spaced = file;
    // The closing part is found by counting back from the end, and the records by counting from
    // the start, so bytes between the two do no harm.
    spaced.insert(file.size() - kClosingSize, "between");
    Put("SAVE/CONFIG.SAV", AsBytes(spaced));
    ASSERT_TRUE(StartBlank());
    EXPECT_EQ(Data().Config().musicVolume, 200);
    EXPECT_TRUE(Data().GetGallery().IsSceneSeen(1, 1));
    Data().SetSnrFName("STORY");
    EXPECT_TRUE(Data().CheckKidokuFlag(9));

    // With a byte missing, the closing part would begin inside the last record, so the file is
    // refused.
    Put("SAVE/CONFIG.SAV", AsBytes(file.substr(0, file.size() - 1)));
    EXPECT_FALSE(Data().LoadConfig());
}

TEST_F(Saves, AConfigurationHoldsTheReadTextOfAThousandFilesAtMost) {
    const auto configWith = [](int files) {
        std::string file(4000, '\0');
        // The count, low byte first: 1000 is 0x3E8, so E8 and then 03. Each record has a single
        // byte of bits, 0x80, which marks message 7.
        file += std::string{static_cast<char>(files & 0xFF), static_cast<char>(files >> 8), 0, 0};
        for (int i = 0; i < files; ++i) {
            std::string name = "F" + std::to_string(i);
            name.resize(256);
            file += name + "\1\0\0\0\x80"s;
        }
        return file + std::string(40000 + 400 + 32, '\0');
    };
    ASSERT_EQ(configWith(0).size(), 44436);
    for (const auto& [files, accepted] : {std::pair{1000, true}, {1001, false}}) {
        Put("SAVE/CONFIG.SAV", AsBytes(configWith(files)));
        EXPECT_EQ(Data().LoadConfig(), accepted) << files;
    }
    // The refused file came last, so finding F999 also shows that it left the read text of the
    // accepted one in place.
    Data().SetSnrFName("F999");
    EXPECT_TRUE(Data().CheckKidokuFlag(7));
    EXPECT_FALSE(Data().CheckKidokuFlag(6));
}

TEST_F(Saves, ThumbnailsFollowTheirStyle) {
    // The edge between white and black falls on column 80 of the 160 in a thumbnail, so columns 79
    // and 80 are the last white and the first black one.
    const auto screen =
        MakePicture(800, 600, [](int x, int) { return x < 400 ? 0xFFFFFFFF : kOpaqueBlack; });
    const auto redAt = [&](ThumbnailStyle style, int x) {
        Data().SetThumbnailStyle(std::move(style));
        EXPECT_TRUE(Data().CreateSaveSum(*screen));
        EXPECT_EQ(AlphaOf(Data().Thumbnail().At(x, 60)), 255);
        return RedOf(Data().Thumbnail().At(x, 60));
    };
    EXPECT_NEAR(redAt(thumbnail::Tinted{0xFF80FFFF}, 79), 128, 3);
    EXPECT_EQ(redAt(thumbnail::Tinted{}, 80), 0);
    // Black turns grey here because the blur carries white across the edge.
    EXPECT_GT(redAt(thumbnail::Blurred{1}, 80), 30);
    // One block spans the whole width, half white and half black, so it averages near 127.
    EXPECT_NEAR(redAt(thumbnail::Mosaic{160}, 0), 127, 48);
    EXPECT_EQ(redAt(thumbnail::Sprite{"SKY"}, 0), 0);
    // The sprite is 8 x 8, yet its colour reaches the last corner of the thumbnail.
    EXPECT_EQ(Data().Thumbnail().At(159, 119), kBlue);

    Data().SetThumbnailStyle(thumbnail::Sprite{"MISSING"});
    EXPECT_FALSE(Data().CreateSaveSum(*screen));
}

TEST(ReadText, WhatLiesBeyondTheLimitsStaysUnread) {
    ReadTextStore store;
    // Bits up to INT_MAX would take 256 MiB, so such a number is refused like the negative ones.
    for (const int message : {-1, INT_MIN, INT_MAX}) {
        store.MarkRead("0", message);
        EXPECT_FALSE(store.IsRead("0", message));
    }
    ByteWriter saved;
    store.Save(saved);
    EXPECT_EQ(saved.Data().size(), 4);  // no file has read text yet
    // Marks 1001 files. The last is not taken in, which keeps the store within the 1000 records
    // that a configuration may hold.
    for (int file = 0; file <= 1000; ++file) store.MarkRead(std::to_string(file), 1);
    EXPECT_TRUE(store.IsRead("999", 1));
    EXPECT_FALSE(store.IsRead("1000", 1));
}

TEST(ReadText, BitsReadBackShortGrowToWholeChunksWithOneToSpare) {
    ByteWriter config;
    config.U32(1);
    config.Text("A", 64);
    config.Zeros(192);
    // 500 bytes is no whole number of chunks but still loads. The set bit is bit 2 of byte 3, so
    // message 3 x 8 + 2 = 26.
    config.U32(500);
    config.Zeros(3);
    config.U8(0x04);  // message 26
    config.Zeros(496);
    ReadTextStore store;
    ByteReader in(config.Data());
    store.Load(in);

    store.MarkRead("A.zsd", 8 * 600);
    ByteWriter saved;
    store.Save(saved);
    // One chunk for the 601 bytes that message 4800 needs, and one more.
    ByteReader out(saved.Data());
    out.Skip(4 + 256);
    EXPECT_EQ(out.U32(), 2048);
    // The bits from before the growth must survive it, under a name that differs in case and
    // extension.
    EXPECT_TRUE(store.IsRead("a", 26));
    EXPECT_TRUE(store.IsRead("a", 4800));
}

TEST(ReadText, ANameTooLongForItsFieldStillFindsItsFlags) {
    const std::string name = std::string(70, 'S') + ".zsd";
    ReadTextStore store;
    store.MarkRead(name, 3);
    EXPECT_TRUE(store.IsRead(name, 3));
    // Names are cut to the 63 letters that fit the field with its closing zero, when marking and
    // when asking alike. Long names that agree so far therefore share their flags, in one record.
    EXPECT_TRUE(store.IsRead(std::string(63, 's'), 3));
    ByteWriter saved;
    store.Save(saved);
    EXPECT_EQ(saved.Data().size(), 4 + 260 + 1024);
}

}  // namespace
}  // namespace velmira
