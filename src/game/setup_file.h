#pragma once

#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "resources/snr_buffer.h"
#include "screens/controls/control_record.h"

namespace velmira {

enum class SetupSection {
    Title = 0,
    Confirm = 1,
    Option = 2,
    MessageWindow = 3,
    SaveLoad = 4,
    Extras = 5,
};

// Where one setting of an item goes. A number outside its range leaves the value as it was.
struct SetupField {
    SetupField(bool& flag) : target(&flag) {}
    SetupField(std::string& text) : target(&text) {}
    SetupField(int& number) : target(&number) {}
    SetupField(int& number, int lowest, int highest)
        : target(&number), minimum(lowest), maximum(highest) {}

    SetupTarget target;
    int minimum = std::numeric_limits<int>::min();
    int maximum = std::numeric_limits<int>::max();
};

struct SetupItem {
    int number;
    std::vector<SetupField> fields;
};

// Five consecutive sprite elements, one for each state.
constexpr StateParts PartsFrom(int first) {
    return {first, first + 1, first + 2, first + 3, first + 4};
}

// What a setup file can say about one control.
struct ControlSetup {
    int hitNo = 0;
    Point pos{};
    StateParts parts{};
    // A slider's thumb, or a check box when checked. Its item then has ten numbers.
    std::optional<StateParts> secondParts{};
    // Every row that the file gives, from row 0. The record keeps them all, but its jump count
    // is 1.
    std::vector<JumpRow> jumps{kNoJumps};

    // The record of a button; for another control, replace its kind.
    ControlRecord Record(int id, const std::string& partsName, const std::string& hitMapName) const;
};

// The item numbers of control 0. Those of the other controls follow each of them.
struct ControlItems {
    int hitNo;
    int pos;
    int parts;
    int jumps;

    // Whether each run of the items of `count` controls ends before the next run begins, and the
    // last before `next`, the first item that follows them.
    constexpr bool Fit(int count, int next = std::numeric_limits<int>::max()) const {
        return hitNo + count <= pos && pos + count <= parts && parts + count <= jumps &&
               jumps + count <= next;
    }
};

// Reads one section of an optional setup file over values that hold their defaults. A missing file
// or item changes nothing, and an item is stored up to its first setting of the wrong kind.
class SetupFile {
public:
    SetupFile(CFileJoin& scenarios, std::string_view name, SetupSection section);

    bool Exists() const { return mExists; }

    void Read(std::initializer_list<SetupItem> items);
    void ReadControls(std::span<ControlSetup> controls, const ControlItems& items);

    // Reads items that occur many times. The file must hold them in whole cycles of ascending
    // number; the first incomplete cycle ends the walk. A record's first settings, which say what
    // it is about, go to `keys`; then `found`, given the item's distance from `firstItem`, says
    // where the rest go, or nothing to pass the record over. They too are stored up to the first
    // that is missing or of the wrong kind.
    void Walk(int firstItem, int itemCount, std::initializer_list<SetupTarget> keys,
              const std::function<std::vector<SetupTarget>(int index)>& found);

private:
    void ReadItem(const SetupItem& item);

    CSnrBuffer mReader;
    int mSection;
    bool mExists;
};

}  // namespace velmira
