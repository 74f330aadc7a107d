/*
 * Checks that CFileJoin reads members by name in the same way from a loose folder and from each of
 * three kinds of archive. AnySource lays out the same members in either form under a temporary
 * folder and runs its tests on each. The Archive tests take small archives written out byte by
 * byte, patch or shorten them at known places, and look at what is refused as a whole and what
 * costs a single member. A source has to be initialized before it is asked for a member.
 */
#include "resources/file_join.h"

#include <gtest/gtest.h>

#include "authoring/archive_writer.h"
#include "base/text.h"
#include "support/temp_folder.h"

namespace velmira {
namespace {

using authoring::ArchiveKind;
using namespace std::string_literals;

std::string Contents(CFileJoin& source, std::string_view utf8Name) {
    const std::optional<Bytes> bytes = source.ReadMember(ToSjis(utf8Name));
    return bytes ? std::string(AsText(*bytes)) : "(not found)";
}

// Runs on a loose folder and on each kind of archive.
class AnySource : public testing::TestWithParam<std::optional<ArchiveKind>> {
protected:
    void SetUp() override {
        const std::vector<authoring::Member> members = {
            {"Start.zsd", {'s', 't', 'a', 'r', 't'}},
            {"A_1.ZSD", {'u', 'n', 'd', 'e', 'r'}},
            {"TWELVE12.ZSD", {'1', '2'}},
            {"表示.ZSD", {'j', 'p'}},
            {"NOTE.TXT", {}},
        };
        // Lies beside the source, as the target of the names that try to climb out of it.
        mFolder.WriteText("outside.zsd", "secret");
        if (GetParam()) {
            mFolder.Write("zsd", WriteArchive(*GetParam(), members));
        } else {
            for (const auto& member : members) mFolder.Write("zsd/" + member.name, member.contents);
        }
        ASSERT_TRUE(mSource.Initialize(mFolder.Root(), "ZSD", ".ZSD"));
    }

    // Declared before the source and so destroyed after it: the source goes while the folder still
    // stands.
    TempFolder mFolder;
    CFileJoin mSource;
};

TEST_P(AnySource, FindsMembersByName) {
    // A name without an extension gets .ZSD, so NOTE misses NOTE.TXT, while one that has an
    // extension keeps it. The s suffix keeps the zero byte and what follows it in the name;
    // without it the string would end after the two dots.
    const std::pair<std::string, std::string> cases[] = {
        {"START", "start"},
        {"start.ZSD", "start"},
        {"a_1", "under"},
        {"twelve12", "12"},
        {"表示", "jp"},
        {"note.txt", ""},
        {"NOTE", "(not found)"},
        {"START.TXT", "(not found)"},
        {"ZZZ", "(not found)"},
        {"", "(not found)"},
        {"../outside.zsd", "(not found)"},
        {"..\\outside.zsd", "(not found)"},
        {"..\0/outside.zsd"s, "(not found)"},
        {mFolder / "outside.zsd", "(not found)"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(Contents(mSource, name), expected) << name;
}

TEST_P(AnySource, AReadStopsAtTheMembersEnd) {
    Bytes buffer(3);
    ASSERT_TRUE(mSource.Open("A_1"));
    EXPECT_EQ(mSource.GetSize(), 5);
    EXPECT_EQ(mSource.Read(buffer), 3);
    EXPECT_EQ(mSource.Read(buffer), 2);
    EXPECT_EQ(mSource.Read(buffer), 0);

    // A failed Open also drops the member that was open before.
    EXPECT_FALSE(mSource.Open("ZZZ"));
    EXPECT_EQ(mSource.GetSize(), 0);
    EXPECT_EQ(mSource.Read(buffer), 0);
}

TEST_P(AnySource, AStreamLeavesTheCurrentMemberInItsPlace) {
    Bytes buffer(3);
    ASSERT_TRUE(mSource.Open("START"));
    // Takes "sta", so that "rt" must still come after another member has been read and a third one
    // missed.
    mSource.Read(buffer);

    const std::optional<FileWindow> window = mSource.OpenWindow("A_1");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->ReadAt(3, buffer), 2);
    EXPECT_EQ(AsText(buffer).substr(0, 2), "er");
    EXPECT_FALSE(mSource.OpenWindow("ZZZ"));

    EXPECT_EQ(mSource.Read(buffer), 2);
    EXPECT_EQ(AsText(buffer).substr(0, 2), "rt");
}

TEST_P(AnySource, OpenedAgainWithoutAnExtensionKeepsTheOneItHad) {
    ASSERT_TRUE(mSource.Initialize(mFolder.Root(), "ZSD", ""));
    EXPECT_EQ(Contents(mSource, "START"), "start");
    ASSERT_TRUE(mSource.Initialize(mFolder.Root(), "ZSD", ".TXT"));
    EXPECT_EQ(Contents(mSource, "NOTE"), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, AnySource,
                         testing::Values(std::nullopt, ArchiveKind::Sm2mpx, ArchiveKind::ZgcFile,
                                         ArchiveKind::Fjsys));

// Archives spelled out by hand. "A_.X" holds "hi" and "A1.X" holds "!", in an order that isn't
// the order of their bytes.
const std::string kSm2mpx = "SM2MPX10\2\0\0\0"s + std::string(20, '\0') +
                            "A_.X\0\0\0\0\0\0\0\0\x48\0\0\0\2\0\0\0"s +
                            "A1.X\0\0\0\0\0\0\0\0\x4A\0\0\0\1\0\0\0hi!"s;
// The header is 32 bytes, with the count at 12. Each entry is 32 more: a name of 20, a size of 4
// and an offset of 8. So the contents begin at 32 + 2 * 32 = 96 = 0x60, and "!" lies two bytes on
// at 0x62.
const std::string kZgcFile = "ZGCFILE\0????\2\0\0\0"s + std::string(16, '\0') +                //
                             "A_.X" + std::string(16, '\0') + "\2\0\0\0\x60\0\0\0\0\0\0\0"s +  //
                             "A1.X" + std::string(16, '\0') + "\1\0\0\0\x62\0\0\0\0\0\0\0hi!"s;
// The header is 84 bytes, with the size of the name table at 12 and the count at 16. Each entry
// has 4 bytes for the place of its name in the table, 4 for its size and 8 for its offset. The
// table starts at 84 + 2 * 16 = 116 and takes 10 bytes, so the contents begin at 126 = 0x7E.
const std::string kFjsys = "FJSYS\0??????\x0A\0\0\0\2\0\0\0"s + std::string(64, '\0') +
                           "\0\0\0\0\2\0\0\0\x7E\0\0\0\0\0\0\0"s +
                           "\5\0\0\0\1\0\0\0\x80\0\0\0\0\0\0\0A_.X\0A1.X\0hi!"s;

TEST(Archive, ReadsEachKindAsSpelledOut) {
    for (const std::string& archive : {kSm2mpx, kZgcFile, kFjsys}) {
        TempFolder folder;
        folder.WriteText("DATA", archive);
        CFileJoin source;
        ASSERT_TRUE(source.Initialize(folder.Root(), "DATA", ".X")) << archive.c_str();
        EXPECT_EQ(Contents(source, "a_"), "hi");
        EXPECT_EQ(Contents(source, "a1"), "!");
    }
}

// Overwrites as many bytes as it is given. While these lie inside the archive, its length and all
// later places stay as they were.
std::string Patched(std::string archive, size_t at, const std::string& bytes) {
    return archive.replace(at, bytes.size(), bytes);
}

TEST(Archive, ADamagedOneIsRefused) {
    // The places follow from the layouts above. In FJSYS, 0x0B at 84 points a name past the
    // table's 10 bytes, and 125 is the zero that ends the last name.
    const std::pair<const char*, std::string> cases[] = {
        {"empty file", ""},
        {"unknown signature", Patched(kSm2mpx, 7, "1")},
        {"no members", Patched(kSm2mpx, 8, "\0"s)},
        {"negative count", Patched(kSm2mpx, 8, "\xFF\xFF\xFF\xFF")},
        {"directory cut off", kSm2mpx.substr(0, 60)},
        {"name table cut off", kFjsys.substr(0, 120)},
        {"huge name table", Patched(kFjsys, 12, "\xFF\xFF\xFF\x7F")},
        {"name outside the table", Patched(kFjsys, 84, "\x0B")},
        {"name that runs out of the table", Patched(kFjsys, 125, "x")},
    };
    for (const auto& [damage, archive] : cases) {
        TempFolder folder;
        folder.WriteText("DATA", archive);
        CFileJoin source;
        EXPECT_FALSE(source.Initialize(folder.Root(), "DATA", ".X")) << damage;
        EXPECT_FALSE(source.Open("A_")) << damage;
    }
}

TEST(Archive, AMemberPastTheEndOfTheFileIsMissingAndTheOthersRead) {
    // Added to such an 8-byte offset, a size of 2 wraps around to 1, and 0x62 plus the 4-byte size
    // 0xFFFFFFFF gives 0x61 in 32 bits. Both sums seem to lie inside the file, so a check of the
    // sum alone would let them through.
    const std::string wrapping(8, '\xFF');
    // Each damage spoils one entry. The SM2MPX10 archive is 75 bytes long, for example, and a size
    // of 4 from 0x48 = 72 would end at 76.
    const struct {
        const char* damage;
        std::string archive;
        std::string missing;
        std::string kept;
    } cases[] = {
        {"SM2MPX10 cut short", kSm2mpx.substr(0, kSm2mpx.size() - 1), "A1", "A_"},
        {"SM2MPX10 size too large", Patched(kSm2mpx, 48, "\4"), "A_", "A1"},
        {"SM2MPX10 offset too large", Patched(kSm2mpx, 64, "\x4B"), "A1", "A_"},
        {"ZGCFILE cut short", kZgcFile.substr(0, kZgcFile.size() - 1), "A1", "A_"},
        {"ZGCFILE offset that wraps around", Patched(kZgcFile, 56, wrapping), "A_", "A1"},
        {"ZGCFILE size that wraps around", Patched(kZgcFile, 84, wrapping.substr(4)), "A1", "A_"},
        {"FJSYS cut short", kFjsys.substr(0, kFjsys.size() - 1), "A1", "A_"},
        {"FJSYS offset that wraps around", Patched(kFjsys, 92, wrapping), "A_", "A1"},
        {"FJSYS size too large", Patched(kFjsys, 104, "\2"), "A1", "A_"},
    };
    for (const auto& [damage, archive, missing, kept] : cases) {
        TempFolder folder;
        folder.WriteText("DATA", archive);
        CFileJoin source;
        ASSERT_TRUE(source.Initialize(folder.Root(), "DATA", ".X")) << damage;
        EXPECT_FALSE(source.Open(missing)) << damage;
        EXPECT_EQ(source.GetSize(), 0) << damage;
        EXPECT_EQ(source.OpenMulti(missing), 0) << damage;
        EXPECT_FALSE(source.OpenWindow(missing)) << damage;
        EXPECT_EQ(Contents(source, kept), kept == "A_" ? "hi" : "!") << damage;
        EXPECT_TRUE(source.OpenWindow(kept)) << damage;
    }
}

TEST(Archive, AMemberWhoseNameCantBeAskedForIsMissingAndTheOthersRead) {
    // No lookup gives a name longer than 259 bytes.
    const std::string longest = std::string(257, 'L') + ".X";
    const std::string longer = std::string(258, 'M') + ".X";
    const std::string huge = std::string(100'000, 'H') + ".X";
    const auto member = [](const std::string& name) {
        // Kept in a variable because contents is a view into it until the bytes are copied.
        const std::string first = name.substr(0, 1);
        const ByteView contents = AsBytes(first);
        return authoring::Member{name, {contents.begin(), contents.end()}};
    };
    const Bytes fjsys = WriteArchive(
        ArchiveKind::Fjsys, {member("A_.X"), member(longest), member(longer), member(huge)});
    // Twenty letters fill the whole name field of the ZGCFILE entry and leave no room for a zero
    // to end the name.
    const struct {
        const char* kind;
        std::string archive;
        std::vector<std::string> missing;
        std::vector<std::pair<std::string, std::string>> kept;
    } cases[] = {
        {"FJSYS", std::string(AsText(fjsys)), {longer, huge}, {{"a_", "A"}, {longest, "L"}}},
        {"ZGCFILE",
         Patched(kZgcFile, 32, std::string(20, 'a')),
         {"A_", std::string(20, 'a')},
         {{"A1", "!"}}},
    };
    for (const auto& [kind, archive, missing, kept] : cases) {
        SCOPED_TRACE(kind);
        TempFolder folder;
        folder.WriteText("DATA", archive);
        CFileJoin source;
        EXPECT_TRUE(source.Initialize(folder.Root(), "DATA", ".X"));
        for (const std::string& name : missing) {
            EXPECT_EQ(Contents(source, name), "(not found)") << name.substr(0, 20);
            EXPECT_EQ(source.OpenMulti(name), 0) << name.substr(0, 20);
        }
        for (const auto& [name, contents] : kept) {
            EXPECT_EQ(Contents(source, name), contents) << name.substr(0, 20);
        }
    }
}

}  // namespace
}  // namespace velmira
