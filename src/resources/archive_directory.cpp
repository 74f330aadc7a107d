/*
 * Reads the member list of an archive in one of three layouts, told apart by the signature at its
 * start. A table gives each layout its field positions, entry size and entry reader, so that one
 * function serves them all. The header comes first, since it holds the member count and, in one
 * layout, the size of a separate name table; the directory follows it, and then that table. Ranges
 * are checked against the file's size before memory is set aside for them.
 */
#include "resources/archive_directory.h"

#include <algorithm>
#include <string_view>

namespace velmira {
namespace {

using namespace std::string_view_literals;

constexpr size_t kSignatureSize = 8;
// Room for the longest name that a lookup can give, with its terminator: a name from a setup file,
// shorter than 256 bytes, and the default extension of 4. A member with a longer name can't be
// asked for. This also bounds what a damaged name table can cost, since any number of entries may
// share one name.
constexpr size_t kLookupNameSize = 260;

// The text up to the field's first zero byte; none when the field has none.
std::optional<std::string> NameIn(ByteView field) {
    const std::string_view text = AsText(field);
    const size_t length = text.find('\0');
    if (length == std::string_view::npos) return std::nullopt;
    return std::string(text.substr(0, length));
}

ArchiveEntry ReadFjsysEntry(ByteReader& in, ByteView nameTable) {
    ByteReader names(nameTable);
    names.Seek(in.U32());
    const ByteView field = names.Take(std::min(names.Remaining(), kLookupNameSize));
    ArchiveEntry entry{.name = NameIn(field)};
    // A full field of 260 bytes without a terminator is just a name too long to look up. A shorter
    // one means that the table ended inside the name: with 40 bytes left and no zero among them,
    // the archive is rejected.
    Require(entry.name || field.size() == kLookupNameSize, "a name runs out of its table");
    entry.size = in.U32();
    entry.offset = in.U64();
    return entry;
}

ArchiveEntry ReadSm2mpxEntry(ByteReader& in, ByteView) {
    constexpr size_t kNameSize = 12;
    // Braced initialisers run from left to right, so this order is the order of the fields in the
    // file.
    return {.name = in.PaddedText(kNameSize), .offset = in.U32(), .size = in.U32()};
}

ArchiveEntry ReadZgcFileEntry(ByteReader& in, ByteView) {
    constexpr size_t kNameSize = 20;
    ArchiveEntry entry{.name = NameIn(in.Take(kNameSize))};
    entry.size = in.U32();
    entry.offset = in.U64();
    return entry;
}

struct ArchiveLayout {
    std::string_view signature;
    size_t headerSize;
    size_t countAt;
    std::optional<size_t> nameTableSizeAt;
    // Must equal what readEntry consumes, since the directory is cut to count times this size and
    // read until it ends: 4 + 4 + 8 = 16, 12 + 4 + 4 = 20 and 20 + 4 + 8 = 32.
    size_t entrySize;
    ArchiveEntry (*readEntry)(ByteReader& in, ByteView nameTable);
};

constexpr ArchiveLayout kLayouts[] = {
    {.signature = "FJSYS\0"sv,
     .headerSize = 84,
     .countAt = 16,
     .nameTableSizeAt = 12,
     .entrySize = 16,
     .readEntry = ReadFjsysEntry},
    {.signature = "SM2MPX10"sv,
     .headerSize = 32,
     .countAt = 8,
     .entrySize = 20,
     .readEntry = ReadSm2mpxEntry},
    {.signature = "ZGCFILE\0"sv,
     .headerSize = 32,
     .countAt = 12,
     .entrySize = 32,
     .readEntry = ReadZgcFileEntry},
};

bool Fits(uint64_t offset, uint64_t size, uint64_t fileSize) {
    // Subtracts because offset + size could wrap: an offset of 2^64 - 1 and a size of 2 would add
    // up to 1.
    return offset <= fileSize && size <= fileSize - offset;
}

Bytes ReadRange(const CFile& archive, uint64_t offset, uint64_t size) {
    Require(Fits(offset, size, archive.Size()), "the archive ends early");
    std::optional<Bytes> bytes = RoomForFile(size);
    Require(bytes && archive.ReadAt(offset, *bytes) == size, "the archive can't be read");
    return std::move(*bytes);
}

uint32_t FieldAt(ByteView header, size_t position) {
    return ByteReader(header.subspan(position)).U32();
}

const ArchiveLayout& FindLayout(const CFile& archive) {
    const Bytes signature = ReadRange(archive, 0, kSignatureSize);
    for (const ArchiveLayout& layout : kLayouts) {
        // One signature has 6 bytes and the others 8, so the 8 bytes read are compared by prefix.
        if (AsText(signature).starts_with(layout.signature)) return layout;
    }
    throw FormatError("not an archive");
}

}  // namespace

std::vector<ArchiveEntry> ReadArchiveDirectory(const CFile& archive) {
    const ArchiveLayout& layout = FindLayout(archive);
    const Bytes header = ReadRange(archive, 0, layout.headerSize);
    // Held in 64 bits so that the directory's size can't wrap when the count is multiplied by the
    // entry size.
    const uint64_t count = FieldAt(header, layout.countAt);
    const uint32_t nameTableSize =
        layout.nameTableSizeAt ? FieldAt(header, *layout.nameTableSizeAt) : 0;
    Require(count > 0, "the archive is empty");

    const Bytes directory = ReadRange(archive, header.size(), count * layout.entrySize);
    const Bytes nameTable = ReadRange(archive, header.size() + directory.size(), nameTableSize);
    const uint64_t fileSize = archive.Size();

    std::vector<ArchiveEntry> entries;
    for (ByteReader in(directory); !in.AtEnd();) {
        ArchiveEntry& entry = entries.emplace_back(layout.readEntry(in, nameTable));
        entry.inFile = Fits(entry.offset, entry.size, fileSize);
    }
    return entries;
}

}  // namespace velmira
