/*
 * Computes MD5 digests as text and uses them as keys for an XOR over a buffer. Each block of 32
 * bytes has its own key, the digest of the title followed by the block's number, so a second run
 * restores the bytes.
 */
#include "resources/md5.h"

#include <fmt/format.h>
#include <md5.h>

#include <array>

#include "base/build_settings.h"
#include "base/bytes.h"
#include "base/text.h"

namespace velmira {

void CMD5::setPlainText(std::string_view text) {
    mDigestText = calcDigest(text);
}

const char* CMD5::getMD5Digest() const {
    return mDigestText.empty() ? nullptr : mDigestText.c_str();
}

std::string CMD5::calcDigest(std::string_view text) {
    MD5_CTX context;
    std::array<uint8_t, MD5_DIGEST_LENGTH> digest;
    MD5Init(&context);
    MD5Update(&context, AsBytes(text).data(), text.size());
    MD5Final(digest.data(), &context);

    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string digestText;
    digestText.reserve(kDigestTextLength);
    for (const uint8_t byte : digest) digestText += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    return digestText;
}

void Scramble(std::span<uint8_t> bytes) {
    constexpr size_t kBlockSize = CMD5::kDigestTextLength;
    const std::string title = ToSjis(kTitleText);
    CMD5 key;
    for (size_t at = 0; at < bytes.size(); ++at) {
        // Byte 70 lies in block 2 and is combined with character 6 of that block's key. Byte 0
        // sets the first key, so the digest below is never null.
        if (at % kBlockSize == 0) key.setPlainText(fmt::format("{}{}", title, at / kBlockSize));
        bytes[at] ^= static_cast<uint8_t>(key.getMD5Digest()[at % kBlockSize]);
    }
}

}  // namespace velmira
