#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmira {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The local exit of a parser that met damaged data. The operation that started the parse catches
// it and reports failure.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const char* complaint = "a value is out of range") {
    if (!condition) throw FormatError(complaint);
}

// Reads little-endian fields from bytes that it doesn't own. Passing the end throws FormatError.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : mBytes(bytes) {}
    // Bytes that would be gone before the first read.
    explicit ByteReader(Bytes&&) = delete;

    uint8_t U8() { return Unsigned<uint8_t>(); }
    uint16_t U16() { return Unsigned<uint16_t>(); }
    uint32_t U32() { return Unsigned<uint32_t>(); }
    uint64_t U64() { return Unsigned<uint64_t>(); }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    float F32() { return std::bit_cast<float>(U32()); }
    bool Bool() { return U8() != 0; }

    ByteView Take(size_t count) {
        Require(count <= Remaining(), "the data ends early");
        mPosition += count;
        return mBytes.subspan(mPosition - count, count);
    }

    // The text in a field of fixed size, which must hold its terminator.
    std::string Text(size_t fieldSize);
    // The same for a field that the text may fill completely.
    std::string PaddedText(size_t fieldSize);
    // A text of any length, and its terminator.
    std::string_view TerminatedText();

    void Skip(size_t count) { Take(count); }
    void Seek(size_t position);

    size_t Position() const { return mPosition; }
    size_t Remaining() const { return mBytes.size() - mPosition; }
    bool AtEnd() const { return Remaining() == 0; }

private:
    template <typename T>
    T Unsigned() {
        const ByteView field = Take(sizeof(T));
        T value = 0;
        for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(T{field[i]} << (8 * i));
        return value;
    }

    ByteView mBytes;
    size_t mPosition = 0;
};

// ByteReader's twin: appends little-endian fields to a growing buffer.
class ByteWriter {
public:
    void U8(uint8_t value) { mBytes.push_back(value); }
    void U16(uint16_t value) { Unsigned(value, sizeof value); }
    void U32(uint32_t value) { Unsigned(value, sizeof value); }
    void U64(uint64_t value) { Unsigned(value, sizeof value); }
    void I16(int16_t value) { U16(static_cast<uint16_t>(value)); }
    void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
    void F32(float value) { U32(std::bit_cast<uint32_t>(value)); }
    void Bool(bool value) { U8(value ? 1 : 0); }

    void Append(ByteView bytes);
    void Zeros(size_t count);
    // Zeros up to a position, unless that has been reached already.
    void PadTo(size_t position);

    // Fills a field of fixed size. A text that leaves no room for its terminator is cut between
    // two characters.
    void Text(std::string_view text, size_t fieldSize);
    // The same for a field that the text may fill completely.
    void PaddedText(std::string_view text, size_t fieldSize);
    void TerminatedText(std::string_view text);

    // Overwrites a field written earlier, for lengths that are known only afterwards.
    void PatchU32(size_t position, uint32_t value);

    size_t Position() const { return mBytes.size(); }
    const Bytes& Data() const { return mBytes; }
    Bytes Finish() { return std::move(mBytes); }

private:
    void Unsigned(uint64_t value, size_t size);

    Bytes mBytes;
};

}  // namespace velmira
