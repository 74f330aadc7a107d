#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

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
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);

    EXPECT_FALSE(ReadWholeFile(folder / "pipe"));
    EXPECT_FALSE(ReadWholeFile(folder.Root()));
    EXPECT_FALSE(ReadWholeFile(folder / "five", 4));
    EXPECT_TRUE(ReadWholeFile(folder / "five", 5));
}

TEST(CaseBlindFolder, FindsNamesInAnyCaseAndEitherEncoding) {
    TempFolder folder;
    folder.WriteText("Sub/表Ａ.Dat", "");
    folder.WriteText(ToSjis("ソ.dat"), "");
    CaseBlindFolder finder(folder.Root());

    EXPECT_EQ(finder.Find(ToSjis("SUB\\表ａ.DAT")), folder / "Sub/表Ａ.Dat");
    EXPECT_EQ(finder.Find(ToSjis("ソ.DAT")), folder / ToSjis("ソ.dat"));
    EXPECT_EQ(finder.Find("other"), std::nullopt);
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

TEST(IniFile, ALargeFileIsReadWholeAndKeepsAllItsKeys) {
    TempFolder folder;
    std::string text = "[System]\r\nSPEED=3\r\n[Other]\r\n";
    constexpr int kKeys = 11000;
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

    IniFile ini(path);
    EXPECT_EQ(ini.Get("System", "Speed"), std::nullopt);
    ini.Set("System", "Speed", "4");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ini.Save());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "velmira: cannot read " + path.string() + " whole; left it as it is\n");
    EXPECT_EQ(std::filesystem::file_size(path), kMaxWholeFileSize + 1);
    const std::string kept = "[System]\r\nSpeed=3\r\n";
    std::string start(kept.size(), '\0');
    std::ifstream(path, std::ios::binary).read(start.data(), std::ssize(start));
    EXPECT_EQ(start, kept);

    IniFile fresh(folder / "new.ini");
    fresh.Set("System", "Speed", "4");
    EXPECT_TRUE(fresh.Save());
    EXPECT_EQ(IniFile(folder / "new.ini").Get("System", "Speed"), "4");
}

}  // namespace
}  // namespace velmira
