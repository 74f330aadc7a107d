/*
 * Compiles small authored scripts into files, lets a Gallery read them back, and compares the
 * lists and seen flags that result. Both listing helpers go through one reader in the fixture.
 * Records that break a rule are mixed with good ones, so the expected lists show both what is
 * dropped and that reading goes on after it.
 */
#include "services/gallery.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "authoring/script.h"
#include "resources/file_join.h"
#include "support/temp_folder.h"

namespace velmira {
namespace {

using Pictures = std::vector<Gallery::Picture>;

class GalleryLists : public testing::Test {
protected:
    Gallery Listing(const authoring::Script& list) {
        return Read("CGLIST", list, &Gallery::ReadCGList);
    }

    Gallery ListingScenes(const authoring::Script& list) {
        return Read("SCENELIST", list, &Gallery::ReadSceneList);
    }

    static auto SeenCount(const Gallery& gallery) {
        return std::ranges::count(gallery.SeenFlags().pictures, 1);
    }

private:
    // The pointer to member picks the list to read, and the name must be that list's file. The
    // checks are EXPECT because ASSERT needs a function that returns void.
    Gallery Read(const std::string& name, const authoring::Script& list,
                 bool (Gallery::*read)(CFileJoin&)) {
        mFolder.Write("ZSD/" + name + ".ZSD", list.Compile());
        EXPECT_TRUE(mSource.Initialize(mFolder.Root(), "ZSD", ".ZSD"));
        Gallery gallery;
        EXPECT_TRUE((gallery.*read)(mSource));
        return gallery;
    }

    TempFolder mFolder;
    CFileJoin mSource;
};

TEST_F(GalleryLists, APictureRecordIsFourValuesAndTheNamesThatTheyCount) {
    constexpr int kGroup = 3;
    const Gallery gallery = Listing(authoring::Script()
                                        .Setup(100, 0, 2, kGroup, "A", "B")
                                        .Setup(100, 0, 0, kGroup, 7)
                                        .Setup(100, 0, 1, kGroup, "C", 7, "ignored")
                                        .Setup(100, 0, 2, kGroup, "too few")
                                        .Setup(100, 0, 1, kGroup, 7, "after a value")
                                        .Setup(100, 1, 1, kGroup, "other item")
                                        .Setup(100, 0, -1, kGroup)
                                        .Setup(100, 0, 1, 20, "no such group")
                                        .Setup(100, 0, 1, kGroup, std::string(64, 'L'))
                                        .ListPicture(kGroup, Gallery::Picture(21, "too many"))
                                        .ListPicture(kGroup, {"D"}));

    // A value in a name's place is an empty name, and the names that a record lacks are empty.
    EXPECT_EQ(Pictures(gallery.Pictures(kGroup).begin(), gallery.Pictures(kGroup).end()),
              (Pictures{{"A", "B"}, {}, {"C"}, {"too few"}, {""}, {}, {"D"}}));
    for (int group = 0; group < Gallery::kGroups; ++group) {
        EXPECT_EQ(gallery.Pictures(group).empty(), group != kGroup) << group;
    }
}

TEST_F(GalleryLists, AnEmptyPictureNameMarksTheFirstPlaceWithoutAName) {
    Gallery gallery = Listing(authoring::Script().ListPicture(0, {"A", "B"}).ListPicture(0, {}));
    gallery.SetCGFlag("b.zgd");
    // Picture 0 has A and B in places 0 and 1, so the empty name matches place 2. The second
    // picture, empty throughout, gets no mark, hence a count of 2.
    gallery.SetCGFlag("");
    EXPECT_TRUE(gallery.IsPictureSeen(0, 0, 1));
    EXPECT_TRUE(gallery.IsPictureSeen(0, 0, 2));
    EXPECT_EQ(SeenCount(gallery), 2);

    Gallery unlisted = Listing(authoring::Script().ListPicture(1, {"A"}));
    // Without its extension this name is empty too. Group 0 lists no picture here, yet its first
    // place takes the mark, so flags exist even for places that no record fills.
    unlisted.SetCGFlag(".zgd");
    EXPECT_TRUE(unlisted.IsPictureSeen(0, 0, 0));
    EXPECT_EQ(SeenCount(unlisted), 1);
}

TEST_F(GalleryLists, ASceneRecordIsThreeValuesAndANameThatFitsItsGroup) {
    authoring::Script list;
    list.Setup(101, 0, 2, "A")
        .Setup(101, 0, 2, "B", 7)
        .Setup(101, 0, 2, 7)
        .Setup(101, 1, 2, "other item")
        .Setup(101, 0, 20, "no such group")
        .Setup(101, 0, 2, std::string(64, 'L'))
        .Setup(101, 0, 2, std::string(63, 'L'));
    // A and the 63-letter name hold places 0 and 1, so S2 to S19 land on the places of their own
    // numbers and fill the group's 20. S20 is dropped.
    for (int scene = 2; scene <= 20; ++scene) list.ListScene(2, "S" + std::to_string(scene));
    const Gallery gallery = ListingScenes(list);

    const std::span<const std::string> scenes = gallery.Scenes(2);
    ASSERT_EQ(scenes.size(), Gallery::kScenesPerGroup);
    EXPECT_EQ(scenes[0], "A");
    // B is not here because a value follows its name, and a name of 64 letters is one too long.
    EXPECT_EQ(scenes[1], std::string(63, 'L'));
    EXPECT_EQ(scenes.back(), "S19");
    for (int group = 0; group < Gallery::kGroups; ++group) {
        EXPECT_EQ(gallery.Scenes(group).empty(), group != 2) << group;
    }
}

}  // namespace
}  // namespace velmira
