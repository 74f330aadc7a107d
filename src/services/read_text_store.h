#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace velmira {

// One bit for each message that the player has read, by scenario file. A message or a file beyond
// the limits is never marked, so it stays unread.
class ReadTextStore {
public:
    static constexpr size_t kMaxFiles = 1000;
    // For the bits of all files together.
    static constexpr size_t kMaxBytes = size_t{16} << 20;

    bool IsRead(std::string_view scenarioName, int message);
    void MarkRead(std::string_view scenarioName, int message);

    void Save(ByteWriter& out) const;
    void Load(ByteReader& in);

private:
    struct Entry {
        std::string name;
        Bytes bits;
    };

    Entry* SearchKidokuBuff(std::string_view scenarioName);
    // The byte that holds the message's bit, made if need be; null beyond the limits.
    uint8_t* SetupKidoku(std::string_view scenarioName, int message);
    size_t TotalBytes() const;

    std::vector<Entry> mEntries;
};

}  // namespace velmira
