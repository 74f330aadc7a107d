#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace velmira {

// The MD5 digest of a text, as 32 lowercase hexadecimal characters.
class CMD5 {
public:
    static constexpr size_t kDigestTextLength = 32;

    void setPlainText(std::string_view text);
    // Null until a text has been digested.
    const char* getMD5Digest() const;

private:
    static std::string calcDigest(std::string_view text);

    std::string mDigestText;
};

// Scrambles or unscrambles in place, with keys that come from the build's title text. It hides a
// story from a casual look and is no protection.
void Scramble(std::span<uint8_t> bytes);

}  // namespace velmira
