#include "services/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <variant>

#include "base/overloaded.h"
#include "platform/ini_file.h"

namespace velmira {
namespace {

constexpr char kSystemSection[] = "System";
constexpr char kWindowSection[] = "MainWindow";
constexpr char kPositionKey[] = "Pos";

// A switch, or the one number, FrameSpeed, which is raised to at least 1.
struct Item {
    const char* key;
    std::variant<bool Settings::*, int Settings::*> value;
};

// In the order in which they are written back.
constexpr Item kItems[] = {
    {"NoneEffect", &Settings::noneEffect},   {"FrameSpeed", &Settings::frameSpeed},
    {"AltAndEnter", &Settings::altAndEnter}, {"SystemSE", &Settings::systemSE},
    {"NonePause", &Settings::nonePause},     {"BGMSmallVolume", &Settings::bgmSmallVolume},
    {"AlphaFlip", &Settings::alphaFlip},
};

// Values are read into a buffer of this size, with room for the terminating zero.
constexpr size_t kMaxValueLength = 255;
// What a decimal conversion passes over before the number.
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// Takes the decimal number off the front of the text; white space and one sign may come before it.
std::optional<int> TakeNumber(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return std::nullopt;
    }
    int number = 0;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{}) return std::nullopt;
    text.remove_prefix(rest - text.data());
    return number;
}

// Nothing when the key is missing. What lies beyond the buffer's room is never seen.
std::optional<std::string> ReadValue(const IniFile& ini, const char* section, const char* key) {
    std::optional<std::string> value = ini.Get(section, key);
    if (value) value->resize(std::min(value->size(), kMaxValueLength));
    return value;
}

// Nothing when the key is missing; 0 when its value is no number.
std::optional<int> ReadNumber(const IniFile& ini, const char* section, const char* key) {
    const std::optional<std::string> value = ReadValue(ini, section, key);
    if (!value) return std::nullopt;
    std::string_view text = *value;
    return TakeNumber(text).value_or(0);
}

}  // namespace

Settings Settings::Read(const IniFile& ini) {
    Settings settings;
    for (const Item& item : kItems) {
        const std::optional<int> number = ReadNumber(ini, kSystemSection, item.key);
        std::visit(Overloaded{[&](bool Settings::*flag) {
                                  settings.*flag = number.value_or(settings.*flag) != 0;
                              },
                              [&](int Settings::*count) {
                                  settings.*count = std::max(number.value_or(settings.*count), 1);
                              }},
                   item.value);
    }
    return settings;
}

void Settings::Write(IniFile& ini) const {
    for (const Item& item : kItems) {
        const std::string text = std::visit(
            Overloaded{[&](bool Settings::*flag) { return std::string(this->*flag ? "1" : "0"); },
                       [&](int Settings::*count) { return std::to_string(this->*count); }},
            item.value);
        ini.Set(kSystemSection, item.key, text);
    }
}

std::optional<Point> ReadWindowPosition(const IniFile& ini) {
    const std::string value = ReadValue(ini, kWindowSection, kPositionKey).value_or("");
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
