/*
 * Implements the text fields, seeking and patching of the byte reader and writer. Reads go through
 * Take or Skip, which check the bounds and move the position. Writes go to the end of the buffer,
 * except in PatchU32.
 */
#include "base/bytes.h"

#include "base/text.h"

namespace velmira {

std::string ByteReader::Text(size_t fieldSize) {
    // Take passes the whole field, and the inner reader can't look beyond it for the terminator. A
    // 4-byte field with "ab" and two zeros gives "ab" and advances by 4.
    return std::string(ByteReader(Take(fieldSize)).TerminatedText());
}

std::string ByteReader::PaddedText(size_t fieldSize) {
    const std::string_view field = AsText(Take(fieldSize));
    return std::string(field.substr(0, field.find('\0')));
}

std::string_view ByteReader::TerminatedText() {
    const std::string_view rest = AsText(mBytes.subspan(mPosition));
    const size_t length = rest.find('\0');
    Require(length != std::string_view::npos, "a text has no end");
    Skip(length + 1);
    return rest.substr(0, length);
}

void ByteReader::Seek(size_t position) {
    // The size itself is allowed and means the end. A higher position would make Remaining wrap
    // around.
    Require(position <= mBytes.size(), "an offset lies outside the data");
    mPosition = position;
}

void ByteWriter::Append(ByteView bytes) {
    mBytes.insert(mBytes.end(), bytes.begin(), bytes.end());
}

void ByteWriter::Zeros(size_t count) {
    mBytes.resize(mBytes.size() + count);
}

void ByteWriter::PadTo(size_t position) {
    if (position > mBytes.size()) mBytes.resize(position);
}

void ByteWriter::Text(std::string_view text, size_t fieldSize) {
    // One byte stays free for the terminator: "abcd" in a field of 4 becomes "abc" and a zero.
    PaddedText(CutToFit(text, fieldSize - 1), fieldSize);
}

void ByteWriter::PaddedText(std::string_view text, size_t fieldSize) {
    const std::string_view kept = CutToFit(text, fieldSize);
    Append(AsBytes(kept));
    Zeros(fieldSize - kept.size());
}

void ByteWriter::TerminatedText(std::string_view text) {
    Append(AsBytes(text));
    U8(0);
}

void ByteWriter::PatchU32(size_t position, uint32_t value) {
    for (size_t i = 0; i < sizeof value; ++i) {
        // at() throws std::out_of_range when the field reaches past what has been written.
        mBytes.at(position + i) = static_cast<uint8_t>(value >> (8 * i));
    }
}

void ByteWriter::Unsigned(uint64_t value, size_t size) {
    for (size_t i = 0; i < size; ++i) U8(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace velmira
