#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

// The boxes that a command with faulty parameters shows, as GameRig::Errors lists them.
namespace velmira {

inline std::string CountError(std::string_view word, int count) {
    return fmt::format("【{}】パラメータ数が不正エラー(パラメータ数：{}個)", word, count);
}

inline std::string TypeError(std::string_view word, int param) {
    return fmt::format("【{}】パラメータタイプが不正エラー(パラメータ：{}番)", word, param);
}

inline std::string ValueError(std::string_view word, int param) {
    return fmt::format("【{}】パラメータが不正エラー(パラメータ：{}番)", word, param);
}

}  // namespace velmira
