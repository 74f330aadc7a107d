/*
 * Stores settings from a setup file straight into variables that already hold their defaults. Read
 * looks up each item from the start of the file and puts back numbers outside their range. Walk
 * instead passes through the file once and asks a callback where each matching record belongs.
 * ReadControls uses both: Read for a control's single items, Walk for its jump rows.
 */
#include "game/setup_file.h"

#include <utility>

#include "base/numeric.h"
#include "base/trace.h"

namespace velmira {
namespace {

// The fields point into `parts`, which must stay in place until they have been read.
void AppendParts(std::vector<SetupField>& fields, StateParts& parts) {
    for (int& part : parts) fields.emplace_back(part);
}

}  // namespace

ControlRecord ControlSetup::Record(int id, const std::string& partsName,
                                   const std::string& hitMapName) const {
    return {.partsName = partsName,
            .hitMapName = hitMapName,
            .id = id,
            .hitNo = hitNo,
            .pos = pos,
            .jumps = jumps,
            .kind = ButtonRecord{parts}};
}

// The members' order matters: mReader must be constructed before mExists, which takes the result
// of reading through it.
SetupFile::SetupFile(CFileJoin& scenarios, std::string_view name, SetupSection section)
    : mReader(scenarios), mSection(static_cast<int>(section)), mExists(mReader.Read(name)) {}

void SetupFile::Read(std::initializer_list<SetupItem> items) {
    TRACE_CALL();
    for (const SetupItem& item : items) ReadItem(item);
}

void SetupFile::ReadControls(std::span<ControlSetup> controls, const ControlItems& items) {
    TRACE_CALL();
    const int count = static_cast<int>(controls.size());
    for (int id = 0; id < count; ++id) {
        ControlSetup& control = controls[id];
        std::vector<SetupField> parts;
        AppendParts(parts, control.parts);
        // The defaults decide whether a second set is read; the file can't add one.
        if (control.secondParts) AppendParts(parts, *control.secondParts);
        // Each kind of item has a run of numbers, one for each control: control 2 has its position
        // in items.pos + 2.
        Read({{items.hitNo + id, {control.hitNo}},
              {items.pos + id, {control.pos.x, control.pos.y}},
              {items.parts + id, parts}});
    }

    // Walk writes each record's row number here before it calls the lambda, which reads it by
    // reference.
    int row = 0;
    Walk(items.jumps, count, {&row}, [&](int id) -> std::vector<SetupTarget> {
        if (!IsIndex(row, kMaxJumpRows)) return {};
        std::vector<JumpRow>& jumps = controls[id].jumps;
        // Skipped rows are filled in: row 2 after a single row makes three. The pointers are taken
        // after the resize, since it may move the rows.
        if (!IsIndex(row, jumps.size())) jumps.resize(row + 1);
        std::vector<SetupTarget> targets;
        for (int& target : jumps[row]) targets.emplace_back(&target);
        return targets;
    });
}

void SetupFile::Walk(int firstItem, int itemCount, std::initializer_list<SetupTarget> keys,
                     const std::function<std::vector<SetupTarget>(int index)>& found) {
    TRACE_CALL();
    if (!mReader.SeekBegin(0)) return;
    for (; !mReader.IsFinish(); mReader.NextCommand()) {
        for (int index = 0; index < itemCount; ++index) {
            const int item = firstItem + index;
            // The first read fills only the keys, which `found` needs to choose the other targets.
            if (!mReader.GetSetupParam(mSection, item, std::span(keys))) continue;
            const std::vector<SetupTarget> rest = found(index);
            if (rest.empty()) continue;
            // The reader stays on the record it found, so this reads the same one again.
            std::vector<SetupTarget> targets(keys);
            // The keys lead again because the second read starts at the record's first setting.
            targets.insert(targets.end(), rest.begin(), rest.end());
            mReader.GetSetupParam(mSection, item, std::span<const SetupTarget>(targets));
        }
    }
}

void SetupFile::ReadItem(const SetupItem& item) {
    // Every lookup starts at the beginning, so the order of items in the file doesn't matter to
    // Read.
    if (!mReader.SeekBegin(0)) return;

    std::vector<SetupTarget> targets;
    std::vector<std::pair<const SetupField*, int>> numbersBefore;
    for (const SetupField& field : item.fields) {
        targets.push_back(field.target);
        if (auto* number = std::get_if<int*>(&field.target)) {
            // The reader writes directly into the targets, so the old numbers have to be saved
            // beforehand.
            numbersBefore.emplace_back(&field, **number);
        }
    }
    mReader.GetSetupParam(mSection, item.number, std::span<const SetupTarget>(targets));

    for (const auto& [field, before] : numbersBefore) {
        int& number = *std::get<int*>(field->target);
        // Each number is judged alone. With a range of 0 to 10 and a default of 5, a 12 in the
        // file leaves 5, while the item's other settings are kept.
        if (number < field->minimum || number > field->maximum) number = before;
    }
}

}  // namespace velmira
