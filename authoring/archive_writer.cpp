/*
 * Builds a whole archive in memory: a directory in the layout of the chosen kind, then the
 * members' bytes back to back. Members first get Shift-JIS names, are sorted, and are given
 * offsets relative to the first of them. Each directory function works out where its own directory
 * will end and adds that to the offsets, so the directory and the final copying loop must walk the
 * same sorted list.
 */
#include "authoring/archive_writer.h"

#include <algorithm>

#include "authoring/check.h"
#include "base/text.h"

namespace velmira::authoring {
namespace {

constexpr size_t kSignatureSize = 8;

struct Entry {
    std::string name;
    ByteView contents;
    // From the start of the first member.
    uint64_t offset = 0;
};

std::vector<Entry> SortedEntries(const std::vector<Member>& members) {
    std::vector<Entry> entries;
    for (const Member& member : members) entries.push_back({ToSjis(member.name), member.contents});
    // Names that fold alike are all kept, in the order they were given.
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return FoldCase(entry.name); });
    uint64_t offset = 0;
    for (Entry& entry : entries) {
        // Members of 100 and 50 bytes get offsets 0 and 100; nothing is put between them.
        entry.offset = offset;
        offset += entry.contents.size();
    }
    return entries;
}

// The limit counts encoded bytes, so a two-byte Shift-JIS character uses up two.
const std::string& CheckedName(const Entry& entry, size_t maxLength) {
    Check(entry.name.size() <= maxLength,
          "too long for this kind of archive: " + ToUtf8(entry.name));
    return entry.name;
}

void WriteSm2mpxDirectory(ByteWriter& out, const std::vector<Entry>& entries) {
    constexpr size_t kHeaderSize = 32, kEntrySize = 20, kNameSize = 12;
    out.PaddedText("SM2MPX10", kSignatureSize);
    out.U32(entries.size());
    out.PadTo(kHeaderSize);
    // Two entries put the first member at 32 + 20 * 2 = 72.
    const uint64_t base = kHeaderSize + kEntrySize * entries.size();
    for (const Entry& entry : entries) {
        out.PaddedText(CheckedName(entry, kNameSize), kNameSize);
        out.U32(base + entry.offset);
        out.U32(entry.contents.size());
    }
}

void WriteZgcFileDirectory(ByteWriter& out, const std::vector<Entry>& entries) {
    constexpr size_t kHeaderSize = 32, kCountAt = 12, kEntrySize = 32, kNameSize = 20;
    out.Text("ZGCFILE", kCountAt);
    out.U32(entries.size());
    out.PadTo(kHeaderSize);
    const uint64_t base = kHeaderSize + kEntrySize * entries.size();
    for (const Entry& entry : entries) {
        out.Text(CheckedName(entry, kNameSize - 1), kNameSize);
        out.U32(entry.contents.size());
        out.U64(base + entry.offset);
    }
}

void WriteFjsysDirectory(ByteWriter& out, const std::vector<Entry>& entries) {
    constexpr size_t kHeaderSize = 84, kNameTableSizeAt = 12, kEntrySize = 16;
    size_t nameTableSize = 0;
    // The header holds this size and the offsets depend on it, so it is summed before anything is
    // written. The extra byte is each name's terminator: "a.txt" and "b.txt" take 12, which puts
    // the first member at 84 + 32 + 12 = 128.
    for (const Entry& entry : entries) nameTableSize += entry.name.size() + 1;

    out.Text("FJSYS", kNameTableSizeAt);
    out.U32(nameTableSize);
    out.U32(entries.size());
    out.PadTo(kHeaderSize);
    const uint64_t base = kHeaderSize + kEntrySize * entries.size() + nameTableSize;
    ByteWriter names;
    for (const Entry& entry : entries) {
        out.U32(names.Position());
        out.U32(entry.contents.size());
        out.U64(base + entry.offset);
        names.TerminatedText(entry.name);
    }
    out.Append(names.Data());
}

}  // namespace

Bytes WriteArchive(ArchiveKind kind, const std::vector<Member>& members) {
    const std::vector<Entry> entries = SortedEntries(members);
    ByteWriter out;
    switch (kind) {
        case ArchiveKind::Sm2mpx: WriteSm2mpxDirectory(out, entries); break;
        case ArchiveKind::ZgcFile: WriteZgcFileDirectory(out, entries); break;
        case ArchiveKind::Fjsys: WriteFjsysDirectory(out, entries); break;
    }
    for (const Entry& entry : entries) out.Append(entry.contents);
    return out.Finish();
}

}  // namespace velmira::authoring
