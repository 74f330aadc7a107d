/*
 * Puts one text at a time into an ini file and checks what the settings and the window position
 * make of it, first as a switch and as both coordinates, then with padding that moves the last
 * digit across the length limit.
 */
#include "services/settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/ini_file.h"
#include "support/temp_folder.h"

namespace velmira {
namespace {

// Values are read into 256 characters and converted as "%d" would convert them.
TEST(Settings, ValuesAreReadAsDecimalNumbersFromTheirFirst255Characters) {
    struct Case {
        std::string value;
        bool noneEffect;
        std::optional<Point> position;
    };
    // With 254 zeros before it the 1 is character 255 and still counts; one more zero makes it
    // character 256, and what is left reads as 0. As a position the same text loses its comma.
    const std::string zeros(254, '0');
    const std::string spaces(253, ' ');
    const Case cases[] = {
        {"1", true, Point{1, 1}},
        {"\v+2x", true, std::nullopt},
        {"-1", true, Point{-1, -1}},
        {"+-1", false, std::nullopt},
        {"yes", false, std::nullopt},
        {zeros + "1", true, std::nullopt},
        {"0" + zeros + "1", false, std::nullopt},
    };
    TempFolder folder;
    for (const auto& [value, noneEffect, position] : cases) {
        SCOPED_TRACE(value);
        folder.WriteText("a.ini", "[System]\nNoneEffect=" + value + "\n[MainWindow]\nPos=" + value +
                                      "," + value + "\n");
        const IniFile ini(folder / "a.ini");
        EXPECT_EQ(Settings::Read(ini).noneEffect, noneEffect);
        EXPECT_EQ(ReadWindowPosition(ini), position);
    }
    // The 1, the comma and 253 spaces fill the 255 characters, so the 2 is cut off. One space
    // fewer makes it the last character read.
    folder.WriteText("a.ini", "[MainWindow]\nPos=1," + spaces + "2\n");
    EXPECT_EQ(ReadWindowPosition(IniFile(folder / "a.ini")), std::nullopt);
    folder.WriteText("a.ini", "[MainWindow]\nPos=1," + spaces.substr(1) + "2\n");
    EXPECT_EQ(ReadWindowPosition(IniFile(folder / "a.ini")), (Point{1, 2}));
}

}  // namespace
}  // namespace velmira
