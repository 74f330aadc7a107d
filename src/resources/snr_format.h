#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The numbers of the compiled scenario format; docs/file-formats.md draws the layout.
namespace velmira::snr {

inline constexpr std::string_view kMagic = "ZSCENARIO FILE  ";
inline constexpr size_t kReservedAfterMagic = 4;
inline constexpr size_t kReservedAfterCounts = 64;
inline constexpr size_t kOffsetTables = 256;
inline constexpr int kLoadPointTable = 0;
inline constexpr uint16_t kSetupCommand = 0;

// The first value of a record in "CGLIST" and in "SCENELIST".
inline constexpr int kPictureListSection = 100;
inline constexpr int kSceneListSection = 101;

enum class ParamType : uint8_t {
    None = 0,
    Number = 1,
    Variable = 2,
    Text = 3,
    Expression = 4,
    StringVariable = 5,
};

enum class Operation : int32_t {
    End = -1,
    PushNumber = 0,
    PushVariable = 1,
    Add = 2,
    Subtract = 3,
    Multiply = 4,
    Divide = 5,
    Remainder = 6,
};

// In a text, this is doubled or followed by a string variable's number plus one, in 16 bits. The
// top bit is ignored, so that writers can keep the high byte from being 0.
inline constexpr char kEscape = '&';
inline constexpr uint16_t kEscapeFiller = 0x8000;

}  // namespace velmira::snr
