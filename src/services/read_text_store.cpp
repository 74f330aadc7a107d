/*
 * Keeps the read marks as bit arrays, one per scenario file, and stores them in the configuration
 * file. IsRead and MarkRead both go through SetupKidoku, which finds or makes the file's entry and
 * enlarges its bits when the message lies beyond them. So a mere question can add an entry or
 * memory too. Save and Load must agree on the order and width of the fields.
 */
#include "services/read_text_store.h"

#include <algorithm>

#include "base/text.h"
#include "services/game_state.h"

namespace velmira {
namespace {

constexpr size_t kChunkSize = 1024;
constexpr size_t kNameFieldPadding = 192;

// A file starts with one chunk. Bits that fall short, as those of a file read from the
// configuration may, grow to whole chunks with one to spare.
size_t GrownSize(size_t size, size_t needed) {
    // With 1024 bytes present and 1025 needed, two chunks cover the need and one is added, which
    // gives 3072.
    if (size == 0) size = kChunkSize;
    if (size >= needed) return size;
    return ((needed + kChunkSize - 1) / kChunkSize + 1) * kChunkSize;
}

}  // namespace

bool ReadTextStore::IsRead(std::string_view scenarioName, int message) {
    const uint8_t* bits = SetupKidoku(scenarioName, message);
    // Message 10 is bit 2 of byte 1.
    return bits && (*bits >> (message % 8) & 1);
}

void ReadTextStore::MarkRead(std::string_view scenarioName, int message) {
    if (uint8_t* bits = SetupKidoku(scenarioName, message)) *bits |= 1 << (message % 8);
}

ReadTextStore::Entry* ReadTextStore::SearchKidokuBuff(std::string_view scenarioName) {
    // Extension and case don't tell files apart, nor does anything beyond the cut.
    const std::string_view key = CutToFit(WithoutExtension(scenarioName), kNameSize - 1);
    for (Entry& entry : mEntries) {
        if (EqualsIgnoreCase(entry.name, key)) return &entry;
    }
    if (mEntries.size() == kMaxFiles) return nullptr;
    // Adding an entry may move the others, so a pointer from an earlier call must not be kept.
    return &mEntries.emplace_back(Entry{std::string(key)});
}

uint8_t* ReadTextStore::SetupKidoku(std::string_view scenarioName, int message) {
    Entry* entry = message >= 0 ? SearchKidokuBuff(scenarioName) : nullptr;
    if (!entry) return nullptr;

    const size_t index = message / 8;
    if (index >= entry->bits.size()) {
        const size_t size = GrownSize(entry->bits.size(), index + 1);
        // The entry's old size is taken out first, so that its bytes aren't counted twice.
        if (TotalBytes() - entry->bits.size() + size > kMaxBytes) return nullptr;
        entry->bits.resize(size);
    }
    return &entry->bits[index];
}

size_t ReadTextStore::TotalBytes() const {
    size_t total = 0;
    for (const Entry& entry : mEntries) total += entry.bits.size();
    return total;
}

void ReadTextStore::Save(ByteWriter& out) const {
    // A file whose first message was beyond the limits has an entry without bits.
    const auto ownsBits = [](const Entry& entry) { return !entry.bits.empty(); };
    out.U32(static_cast<uint32_t>(std::ranges::count_if(mEntries, ownsBits)));
    for (const Entry& entry : mEntries) {
        if (!ownsBits(entry)) continue;
        out.Text(entry.name, kNameSize);
        out.Zeros(kNameFieldPadding);
        out.U32(entry.bits.size());
        out.Append(entry.bits);
    }
}

void ReadTextStore::Load(ByteReader& in) {
    const uint32_t count = in.U32();
    Require(count <= kMaxFiles);
    // Entries are replaced as they are read, so a failure leaves a mixture; LoadConfig therefore
    // loads into a separate store.
    mEntries.resize(count);
    for (Entry& entry : mEntries) {
        entry.name = in.Text(kNameSize);
        in.Skip(kNameFieldPadding);
        const ByteView bits = in.Take(in.U32());
        entry.bits.assign(bits.begin(), bits.end());
    }
    Require(TotalBytes() <= kMaxBytes);
}

}  // namespace velmira
