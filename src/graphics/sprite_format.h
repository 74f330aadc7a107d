#pragma once

#include <cstddef>
#include <cstdint>

namespace velmira {

enum class SpriteCoding : uint16_t { None = 0, Sgd = 1, Png = 2 };

// The layout of a sprite file, shared by its reader and its writer.
namespace sprite_format {

inline constexpr size_t kFormatOffset = 0x06;
inline constexpr size_t kSizeOffset = 0x0C;
inline constexpr size_t kCodingOffset = 0x18;
// The picture data follows this field.
inline constexpr size_t kDataSizeOffset = 0x5C;
// Unused bytes between the picture data and the element table.
inline constexpr size_t kTableGap = 8;

inline constexpr int kShortElementValues = 4;
inline constexpr int kLongElementValues = 6;

// A word of the SGD alpha part: a count, of repeats less one when this bit is set.
inline constexpr uint16_t kAlphaRunFlag = 0x8000;
inline constexpr uint16_t kAlphaCountMask = 0x7FFF;

// A byte of the SGD colour part: the operation in the top two bits, a count in the rest.
enum class ColourOperation : uint8_t { Literal = 0, Run = 1, Delta = 2, Invalid = 3 };
inline constexpr int kOperationShift = 6;
inline constexpr int kOperationCountMask = 0x3F;

// A delta word has five bits each for red, green and blue: an increase when this bit is set,
// otherwise a sign and four bits of magnitude.
inline constexpr uint16_t kDeltaRisingFlag = 0x8000;
inline constexpr int kDeltaFieldBits = 5;
inline constexpr int kDeltaFieldMask = 0x1F;
inline constexpr int kDeltaMinusFlag = 0x10;

}  // namespace sprite_format
}  // namespace velmira
