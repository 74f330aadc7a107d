/*
 * Builds one button for each item number in the record, waits for a choice or a cancel, and writes
 * the result to a story variable before returning. Initialize checks the whole record first, so
 * the later lookups of select items and of the variable need no range tests of their own.
 */
#include "game/select_screen.h"

#include <algorithm>

#include "base/numeric.h"
#include "base/trace.h"
#include "screens/host.h"
#include "screens/root_flow.h"
#include "services/input.h"
#include "services/save_data.h"

namespace velmira {
namespace {

constexpr int kCloseFade = 300;

// One bad number refuses the whole record.
bool IsValid(const SelectRecord& record) {
    return !record.items.empty() && IsIndex(record.variable, kVariables) &&
           std::ranges::all_of(record.items, [](int item) { return IsIndex(item, kTableSize); });
}

// The item's id also serves as its number in the hit map.
ControlRecord RecordOf(const SelectItem& item) {
    return {.partsName = item.partsName,
            .hitMapName = item.hitMapName,
            .id = item.id,
            .hitNo = item.id,
            .enable = item.enabled,
            .pos = item.position,
            .jumps = {item.jumpTargets},
            .kind = ButtonRecord{.parts = item.parts, .blend = false}};
}

}  // namespace

CDIBSelectScreen::CDIBSelectScreen(Host& host, CBaseGame* parent)
    : MenuScreen(host, parent, "CDIBSelectScreen") {}

bool CDIBSelectScreen::Initialize(const SelectRecord& record) {
    TRACE_CALL();
    if (!IsValid(record)) return Fail("CDIBBaseScreen::Initialize()");
    if (!InitializeImages()) return false;

    mRecord = record;
    for (int item : record.items) {
        if (!AddControl(RecordOf(host().SaveData().State().selectItems[item]))) return false;
    }
    return ShowOverParent(record.background);
}

// Unlike the other menus, this one is cancelled without a sound.
void CDIBSelectScreen::MoveMenu() {
    // Cancel is tested first, so a decision in the same frame is ignored.
    if (host().Input().CheckKeyTbl(kCancelKeys)) {
        OnClose(kCancelled);
    } else {
        HandleDecision();
    }
}

void CDIBSelectScreen::OnDecide(int id) {
    // With three items, ids 0 to 2 close the screen; an id of 3 leaves it open.
    if (IsIndex(id, mRecord.items.size())) OnClose(id);
}

void CDIBSelectScreen::OnClose(int result) {
    TRACE_CALL();
    // Stored before the return, so the story finds the answer when it resumes.
    host().SaveData().State().variables[mRecord.variable] = result;
    host().Flow().ReturnScreen(SingleFade(kCloseFade));
}

}  // namespace velmira
