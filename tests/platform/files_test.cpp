/*
 * Checks reading, name lookup and ini editing against real files in a temporary folder that each
 * test makes for itself. The ini tests share one pattern: write exact bytes, construct an IniFile
 * on the path, then ask with Get, or change with Set and Save. What Save did is judged from the
 * disk, by a second IniFile or by the raw bytes, since the object that was changed could answer
 * from memory. Two tests run tables of cases, one for what is read and one for what is written
 * back.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
#include "platform/case_blind_folder.h"
#include "platform/ini_file.h"
#include "support/temp_folder.h"

namespace velmira {
namespace {

TEST(Files, AShortReadIsAFailure) {
    TempFolder folder;
    folder.WriteText("five", "12345");
    CFile file;
    ASSERT_TRUE(file.Open(folder / "five"));

    // Of five bytes the first read takes three and leaves two, so the second fails. From offset 2
    // exactly three remain, and a read that stops right at the end of the file still succeeds.
    Bytes three(3);
    EXPECT_TRUE(file.Read(three));
    EXPECT_FALSE(file.Read(three));
    file.Seek(2);
    EXPECT_TRUE(file.Read(three));
    EXPECT_EQ(AsText(three), "345");
}

TEST(Files, OnlyRegularFilesOfASaneSizeAreRead) {
    TempFolder folder;
    folder.WriteText("five", "12345");
    // An ordinary open of a pipe for reading waits for a writer, and none comes here, so a reader
    // that opened it that way would hang instead of failing.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);

    EXPECT_FALSE(ReadWholeFile(folder / "pipe"));
    EXPECT_FALSE(ReadWholeFile(folder.Root()));
    // The limit is inclusive: five bytes are too many for 4 and fit in 5.
    EXPECT_FALSE(ReadWholeFile(folder / "five", 4));
    EXPECT_TRUE(ReadWholeFile(folder / "five", 5));
}

TEST(CaseBlindFolder, FindsNamesInAnyCaseAndEitherEncoding) {
    TempFolder folder;
    // In Shift-JIS both 表 and ソ have 0x5C, the backslash, as their second byte, so a search that
    // split the path at every such byte would cut these characters in two. The first name is
    // stored as written here and the second as Shift-JIS bytes, while both are asked for in
    // Shift-JIS.
    folder.WriteText("Sub/表Ａ.Dat", "");
    folder.WriteText(ToSjis("ソ.dat"), "");
    CaseBlindFolder finder(folder.Root());

    EXPECT_EQ(finder.Find(ToSjis("SUB\\表ａ.DAT")), folder / "Sub/表Ａ.Dat");
    EXPECT_EQ(finder.Find(ToSjis("ソ.DAT")), folder / ToSjis("ソ.dat"));
    EXPECT_EQ(finder.Find("other"), std::nullopt);
    // Where Find gives nothing, ResolveName still gives a path: the name as asked for, joined to
    // the folder.
    EXPECT_EQ(ResolveName(folder.Root(), "other"), folder / "other");
}

// Of a key given twice the first counts, and the lines of other programs stay, even without "=".
TEST(IniFile, SavingKeepsWhatIsNotOurs) {
    TempFolder folder;
    folder.WriteText("a.ini",
                     "; mine\r\n[system]\r\nSPEED=3\r\nOther=\x95\x5C\r\n"
                     "[Theirs]\r\nflag\r\nTwice=first\r\nTwice=second\r\n");

    IniFile ini(folder / "a.ini");
    EXPECT_EQ(ini.Get("System", "Speed"), "3");
    EXPECT_EQ(ini.Get("System", "Missing"), std::nullopt);
    EXPECT_EQ(ini.Get("Theirs", "Twice"), "first");
    ini.Set("System", "Speed", "4");
    ASSERT_TRUE(ini.Save());

    const IniFile saved(folder / "a.ini");
    EXPECT_EQ(saved.Get("System", "Speed"), "4");
    EXPECT_EQ(saved.Get("System", "Other"), "\x95\x5C");
    EXPECT_EQ(saved.Get("Theirs", "Twice"), "first");
    const std::string text = folder.ReadText("a.ini");
    EXPECT_TRUE(text.starts_with("; mine"));
    EXPECT_NE(text.find("\nflag"), std::string::npos);
    EXPECT_NE(text.find("Twice=second"), std::string::npos);
}

using namespace std::string_literals;

// A line's key is the text before its first "=", a line without one holds none, and of a name
// given twice, as a section or as a key, the first is the one read.
TEST(IniFile, ReadsTheFirstKeyOfItsNameInTheFirstSectionOfItsName) {
    // No value means that the key isn't found, which differs from a key with nothing after its
    // "=", whose value is the empty text.
    struct Case {
        std::string file;
        std::string section;
        std::string key;
        std::optional<std::string> value;
    };
    // Blanks around names and values go, but a matching pair of quotes is taken off and keeps the
    // blanks inside it; the unequal pair in "2' and a single quote mark stay as text. Sections of
    // the same name aren't merged, so C in the second [SYSTEM] isn't found. Just one carriage
    // return belongs to a line end, so of two the first stays in the value. The s suffix is needed
    // where the text holds a zero byte, at which a string made from a plain literal would end.
    const Case cases[] = {
        {"[System]\nUnrelated=42\nFrameSpeed\n", "System", "FrameSpeed", std::nullopt},
        {"[System]\na line without equals\nA=1\n", "System", "a line without equals", std::nullopt},
        {" [ system ] \r\n\t framespeed \t= \t3 \t\r\n", "System", "FrameSpeed", "3"},
        {"[System]\nA=1\nB=2\na=3\n", "System", "A", "1"},
        {"[System]\nA=1\n[Other]\nB=2\n[SYSTEM]\nA=9\nC=3\n", "System", "C", std::nullopt},
        {"[System]\nA=1\n[Other]\nB=2\n[SYSTEM]\nA=9\nC=3\n", "System", "A", "1"},
        {"A=1\n[System]\nB=2\n", "System", "A", std::nullopt},
        {"[System]\nempty=\nblank= \t\n", "System", "empty", ""},
        {"[System]\nempty=\nblank= \t\n", "System", "blank", ""},
        {"[System]\nA = \" x = y \" \n", "System", "A", " x = y "},
        {"[System]\nA='1'\nB=\"2'\nC=\"\n", "System", "A", "1"},
        {"[System]\nA='1'\nB=\"2'\nC=\"\n", "System", "B", "\"2'"},
        {"[System]\nA='1'\nB=\"2'\nC=\"\n", "System", "C", "\""},
        {"[System]\nA=1=2\n", "System", "A", "1=2"},
        {"[System]\n;A=1\n#B=2\n", "System", "A", std::nullopt},
        {"[System]\nNote=a\0b\n[Other]\nB=2\n"s, "Other", "B", "2"},
        {"[System]\nNote=a\0b\n[Other]\nB=2\n"s, "System", "Note", "a\0b"s},
        // The second byte of the section's character is "]".
        {"[\x81\x5D]\nA=\x95\x5C\n", "\x81\x5D", "A", "\x95\x5C"},
        {"[System]\r\nA=1\r\r\n", "System", "A", "1\r"},
        {"[System]\r\nA=1\r", "System", "A", "1"},
    };
    TempFolder folder;
    for (const auto& [file, section, key, value] : cases) {
        // PrintToString makes line ends and zero bytes visible, and the key is added because
        // several cases share one file text.
        SCOPED_TRACE(testing::Message() << testing::PrintToString(file) << " " << key);
        folder.WriteText("a.ini", file);
        EXPECT_EQ(IniFile(folder / "a.ini").Get(section, key), value);
    }
}

// Every byte that isn't one of the values set comes back as it was.
TEST(IniFile, SavingChangesOnlyTheValuesSetAndAddsTheMissingOnes) {
    struct Change {
        std::string section;
        std::string key;
        std::string value;
    };
    struct Case {
        std::string before;
        std::vector<Change> changes;
        std::string after;
    };
    // Holds what a rewrite could easily lose: comments, empty lines, a line without "=", a
    // repeated key and section, a zero byte and a last line without a line end.
    const std::string kept =
        "; before\r\n\r\n[System]\r\n; between\r\nempty=\r\na line without equals\r\n"
        "Twice=1\r\nOther=\x95\x5C\r\nTwice=2\r\n\r\n[Other]\r\nNote=a\0b\r\n"
        "[system]\r\nTwice=3\r\n; after"s;
    // Setting a value leaves the key's spelling, the indent, enclosing quotes and trailing blanks
    // alone. In the line with "; no comment" the quotes don't enclose the whole value, so all of
    // it is replaced. A missing key goes after the last key of the first section of that name, or
    // after the header if there is none; a missing section goes to the end. Added lines end as the
    // first line does, or with CR LF if no line has an end, and an unfinished last line is ended
    // first.
    const Case cases[] = {
        {kept, {}, kept},
        {"[System]\nA=1\r\nB=2\r\n\n", {}, "[System]\nA=1\r\nB=2\r\n\n"},
        {kept,
         {{"System", "twice", "7"}, {"System", "Empty", "0"}},
         "; before\r\n\r\n[System]\r\n; between\r\nempty=0\r\na line without equals\r\n"
         "Twice=7\r\nOther=\x95\x5C\r\nTwice=2\r\n\r\n[Other]\r\nNote=a\0b\r\n"
         "[system]\r\nTwice=3\r\n; after"s},
        {"[MainWindow]\r\n  Pos = \"1,2\" \t; no comment\r\n",
         {{"MainWindow", "Pos", "5,6"}},
         "[MainWindow]\r\n  Pos = 5,6\r\n"},
        {"[MainWindow]\r\nPos = \"1,2\" \t\r\nBlank= \t\r\n",
         {{"MainWindow", "Pos", "5,6"}, {"MainWindow", "Blank", "0"}},
         "[MainWindow]\r\nPos = \"5,6\" \t\r\nBlank= \t0\r\n"},
        {"[System]\r\nUnrelated=42\r\nFrameSpeed\r\n\r\n; of the next\r\n[Other]\r\n",
         {{"System", "FrameSpeed", "1"}},
         "[System]\r\nUnrelated=42\r\nFrameSpeed=1\r\nFrameSpeed\r\n\r\n; of the next\r\n"
         "[Other]\r\n"},
        {"[System]\n\n[Other]\n", {{"System", "A", "1"}}, "[System]\nA=1\n\n[Other]\n"},
        {"[System]\nA=1\n[Other]\n[SYSTEM]\nB=5\n",
         {{"System", "B", "2"}},
         "[System]\nA=1\nB=2\n[Other]\n[SYSTEM]\nB=5\n"},
        {"[Other]\r\nX=1\r\n",
         {{"System", "A", "1"}, {"System", "B", "2"}},
         "[Other]\r\nX=1\r\n[System]\r\nA=1\r\nB=2\r\n"},
        {"[Other]\nX=1\r\n", {{"System", "A", "1"}}, "[Other]\nX=1\r\n[System]\nA=1\n"},
        {"[Other]\nX=1", {{"System", "A", "1"}}, "[Other]\nX=1\n[System]\nA=1\n"},
        // A carriage return at the very end is taken for the start of a line end.
        {"[Other]\r\nX=1\r", {{"System", "A", "1"}}, "[Other]\r\nX=1\r\n[System]\r\nA=1\r\n"},
        {"A\n[System\r", {{"System", "B", "1"}}, "A\n[System\r\nB=1\n"},
        {"[System]", {{"System", "A", "1"}}, "[System]\r\nA=1\r\n"},
        {"", {{"System", "A", "1"}}, "[System]\r\nA=1\r\n"},
    };
    TempFolder folder;
    for (const auto& [before, changes, after] : cases) {
        SCOPED_TRACE(testing::PrintToString(before));
        folder.WriteText("a.ini", before);
        IniFile ini(folder / "a.ini");
        for (const auto& [section, key, value] : changes) ini.Set(section, key, value);
        ASSERT_TRUE(ini.Save());
        EXPECT_EQ(folder.ReadText("a.ini"), after);
    }
}

TEST(IniFile, ALargeFileIsReadWholeAndKeepsAllItsKeys) {
    TempFolder folder;
    std::string text = "[System]\r\nSPEED=3\r\n[Other]\r\n";
    constexpr int kKeys = 11000;
    // Each line has 107 to 111 bytes, so 11000 of them come to about 1.2 million, above the
    // 1048576 asserted below. A reader that stopped there would lose the last keys.
    for (int key = 0; key < kKeys; ++key) {
        text += "Key" + std::to_string(key) + "=" + std::string(100, 'v') + "\r\n";
    }
    ASSERT_GT(text.size(), size_t{1} << 20);
    folder.WriteText("big.ini", text);

    IniFile ini(folder / "big.ini");
    EXPECT_EQ(ini.Get("System", "Speed"), "3");
    ini.Set("System", "Speed", "4");
    ASSERT_TRUE(ini.Save());

    const IniFile saved(folder / "big.ini");
    EXPECT_EQ(saved.Get("System", "Speed"), "4");
    int kept = 0;
    for (int key = 0; key < kKeys; ++key) {
        // Adds 1 for each key that kept its value, so a loss shows as one wrong count and not as
        // thousands of failures.
        kept += saved.Get("Other", "Key" + std::to_string(key)) == std::string(100, 'v');
    }
    EXPECT_EQ(kept, kKeys);
}

TEST(IniFile, OneThatCannotBeReadWholeIsLeftAsItIs) {
    TempFolder folder;
    const Path path = folder / "huge.ini";
    folder.WriteText("huge.ini", "[System]\r\nSpeed=3\r\n");
    // Sparse, so it takes no room on the disk.
    std::filesystem::resize_file(path, kMaxWholeFileSize + 1);

    // One byte over the limit is enough for the whole file to count as unread: Speed stands in its
    // first bytes, yet Get finds nothing. Save must then refuse, because writing out what the
    // object holds would replace contents it hasn't taken in.
    IniFile ini(path);
    EXPECT_EQ(ini.Get("System", "Speed"), std::nullopt);
    ini.Set("System", "Speed", "4");
    // Capturing has to begin before Save, which writes the message.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ini.Save());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "velmira: cannot read " + path.string() + " whole; left it as it is\n");
    EXPECT_EQ(std::filesystem::file_size(path), kMaxWholeFileSize + 1);
    // The size alone wouldn't show an overwritten start, so the first bytes are compared too.
    const std::string kept = "[System]\r\nSpeed=3\r\n";
    std::string start(kept.size(), '\0');
    std::ifstream(path, std::ios::binary).read(start.data(), std::ssize(start));
    EXPECT_EQ(start, kept);

    // A file that doesn't exist is another matter than one that can't be read: there is nothing to
    // lose, so Save creates it.
    IniFile fresh(folder / "new.ini");
    fresh.Set("System", "Speed", "4");
    EXPECT_TRUE(fresh.Save());
    EXPECT_EQ(IniFile(folder / "new.ini").Get("System", "Speed"), "4");
}

}  // namespace
}  // namespace velmira
