#include "services/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "platform/ini_file.h"

namespace velmira {
namespace {

constexpr char kSystemSection[] = "System";
constexpr char kFrameSpeedKey[] = "FrameSpeed";
constexpr char kWindowSection[] = "MainWindow";
constexpr char kPositionKey[] = "Pos";

struct Switch {
    const char* key;
    bool Settings::*value;
};

constexpr Switch kSwitches[] = {
    {"NoneEffect", &Settings::noneEffect},
    {"AltAndEnter", &Settings::altAndEnter},
    {"SystemSE", &Settings::systemSE},
    {"NonePause", &Settings::nonePause},
    {"BGMSmallVolume", &Settings::bgmSmallVolume},
    {"AlphaFlip", &Settings::alphaFlip},
};

// Takes the decimal number off the front of the text; blanks and a sign may come before it.
std::optional<int> TakeNumber(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    if (text.starts_with('+')) text.remove_prefix(1);
    int number = 0;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{}) return std::nullopt;
    text.remove_prefix(rest - text.data());
    return number;
}

// Nothing when the key is missing; 0 when its value is no number.
std::optional<int> ReadNumber(const IniFile& ini, const char* section, const char* key) {
    const std::optional<std::string> value = ini.Get(section, key);
    if (!value) return std::nullopt;
    std::string_view text = *value;
    return TakeNumber(text).value_or(0);
}

}  // namespace

Settings Settings::Read(const IniFile& ini) {
    Settings settings;
    for (const auto& [key, value] : kSwitches) {
        settings.*value = ReadNumber(ini, kSystemSection, key).value_or(settings.*value) != 0;
    }
    settings.frameSpeed = std::max(ReadNumber(ini, kSystemSection, kFrameSpeedKey).value_or(1), 1);
    return settings;
}

void Settings::Write(IniFile& ini) const {
    for (const auto& [key, value] : kSwitches) {
        ini.Set(kSystemSection, key, this->*value ? "1" : "0");
    }
    ini.Set(kSystemSection, kFrameSpeedKey, std::to_string(frameSpeed));
}

std::optional<Point> ReadWindowPosition(const IniFile& ini) {
    const std::string value = ini.Get(kWindowSection, kPositionKey).value_or("");
    std::string_view text = value;
    const std::optional<int> x = TakeNumber(text);
    if (!x || !text.starts_with(',')) return std::nullopt;
    text.remove_prefix(1);
    const std::optional<int> y = TakeNumber(text);
    if (!y) return std::nullopt;
    return Point{*x, *y};
}

void WriteWindowPosition(IniFile& ini, Point position) {
    ini.Set(kWindowSection, kPositionKey, fmt::format("{},{}", position.x, position.y));
}

bool ReadDebugWindowAttach(const IniFile& ini) {
    return ReadNumber(ini, kWindowSection, "DebugWndAttach").value_or(0) != 0;
}

}  // namespace velmira
