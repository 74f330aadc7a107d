#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

// Arithmetic that is defined for every input, for numbers that come from files.
namespace velmira {

// The nearest value that T can hold.
template <std::integral T, std::integral From>
constexpr T Saturate(From value) {
    if (std::cmp_less(value, std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (std::cmp_greater(value, std::numeric_limits<T>::max())) {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(value);
}

// Truncates toward zero and saturates. Not-a-number gives 0.
template <std::integral T = int>
constexpr T Truncate(double value) {
    if (value <= static_cast<double>(std::numeric_limits<T>::min())) {
        return std::numeric_limits<T>::min();
    }
    if (value < static_cast<double>(std::numeric_limits<T>::max())) return static_cast<T>(value);
    return value > 0 ? std::numeric_limits<T>::max() : 0;
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate<int>(int64_t{a} + b);
}

constexpr int WrappingAdd(int a, int b) {
    return static_cast<int>(int64_t{a} + b);
}

constexpr int WrappingSub(int a, int b) {
    return static_cast<int>(int64_t{a} - b);
}

constexpr int WrappingMul(int a, int b) {
    return static_cast<int>(int64_t{a} * b);
}

// A zero divisor gives 0.
constexpr int WrappingDiv(int a, int b) {
    return b == 0 ? 0 : static_cast<int>(int64_t{a} / b);
}

// A zero divisor gives 0.
constexpr int WrappingMod(int a, int b) {
    return b == 0 ? 0 : static_cast<int>(int64_t{a} % b);
}

// True when 0 <= index < count.
template <std::integral Index, std::integral Count>
constexpr bool IsIndex(Index index, Count count) {
    return std::cmp_greater_equal(index, 0) && std::cmp_less(index, count);
}

}  // namespace velmira
