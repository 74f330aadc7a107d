/*
 * Collects the controls of a screen and derives its files from them: a sheet of parts, a hit map
 * that holds control ids, and setup records with the key paths. Both writers use the lists as they
 * stand at the call, so what is added later is left out. Arrow paths come from the areas, the Tab
 * path from the order of adding.
 */
#include "sample/screens/panel.h"

#include <algorithm>

#include "authoring/hit_map_writer.h"
#include "sample/layout.h"

namespace velmira::sample {
namespace {

// Ids are written to the map as bytes, so a control's id must stay below this value.
constexpr uint8_t kNothingHit = 255;
constexpr int kNobody = -1;
// The only row that the keys try.
constexpr int kJumpRow = 0;

// The space between two ranges; negative where they overlap.
int Gap(int lowA, int highA, int lowB, int highB) {
    // 0 to 10 and 15 to 25 give max(5, -25) = 5; 0 to 10 and 5 to 15 give max(-5, -15) = -5.
    // Ranges that just touch give 0.
    return std::max(lowB - highA, lowA - highB);
}

}  // namespace

int Panel::AddPart(Canvas picture) {
    mParts.push_back(std::move(picture));
    return static_cast<int>(mParts.size()) - 1;
}

void Panel::Add(int id, const Rect& area, const Look& look, std::vector<Canvas> second) {
    std::vector<int> parts;
    for (Canvas& picture : PaintStates(area, look)) parts.push_back(AddPart(std::move(picture)));
    for (Canvas& picture : second) parts.push_back(AddPart(std::move(picture)));
    Place(id, area, std::move(parts));
}

void Panel::Place(int id, const Rect& area, std::vector<int> parts) {
    mControls.push_back({id, area, std::move(parts)});
}

void Panel::MayHide(int id) {
    // Does nothing for an id that is not there yet, so the call must follow Place or Add.
    const auto control = std::ranges::find(mControls, id, &Control::id);
    if (control != mControls.end()) control->mayHide = true;
}

void Panel::Write(InstallFolder& folder, const std::string& partsName,
                  const std::string& hitMapName) const {
    folder.AddSheet(partsName, mParts);
    authoring::HitMapWriter map(kNothingHit);
    for (const Control& control : mControls) {
        map.Fill(control.area, static_cast<uint8_t>(control.id));
    }
    folder.Add(DataSource::Data, hitMapName, map.Write());
}

void Panel::WriteSetup(authoring::Script& setup, SetupSection section, const ControlItems& items,
                       int controlCount) const {
    const int number = static_cast<int>(section);
    for (const Control& control : mControls) {
        // Such a control gets no records, but it is still in the hit map, and the searches below
        // can still lead to it.
        if (control.id >= controlCount) continue;
        setup.Setup(number, items.hitNo + control.id, control.id);
        setup.Setup(number, items.pos + control.id, control.area.left, control.area.top);
        setup.Setup(number, items.parts + control.id,
                    authoring::Params(control.parts.begin(), control.parts.end()));
    }
    // The engine reads jump rows only in whole cycles over every id.
    for (int id = 0; id < controlCount; ++id) setup.Setup(number, items.jumps + id, JumpRow(id));
}

int Panel::Neighbour(const Control& from, Point direction) const {
    const Rect& a = from.area;
    std::vector<std::pair<int, int>> distanceAndId;
    for (const Control& other : mControls) {
        const Rect& b = other.area;
        const Point offset{layout::Centre(b).x - layout::Centre(a).x,
                           layout::Centre(b).y - layout::Centre(a).y};
        int ahead = Gap(a.left, a.right, b.left, b.right);
        int aside = Gap(a.top, a.bottom, b.top, b.bottom);
        if (direction.x == 0) std::swap(ahead, aside);
        // Drops what overlaps along the direction or lies behind, and the control itself, whose
        // offset is 0.
        if (ahead < 0 || offset.x * direction.x + offset.y * direction.y <= 0) continue;
        // Anything in the same row or column comes before anything outside it.
        const int detour = aside < 0 ? 0 : kScreenWidth + 2 * aside;
        // Going down from a control, one that is 10 below it in the same column costs 10; one only
        // 5 below but 50 to the side costs 5 + kScreenWidth + 100. On a tie, min takes the lower
        // id.
        distanceAndId.emplace_back(ahead + detour, other.id);
    }
    return distanceAndId.empty() ? kNobody : std::ranges::min(distanceAndId).second;
}

int Panel::TabStop(size_t from) const {
    for (size_t step = 1; step < mControls.size(); ++step) {
        // The remainder leads from the last control back to the first. If all the others may hide,
        // Tab stays where it is.
        const Control& next = mControls[(from + step) % mControls.size()];
        if (!next.mayHide) return next.id;
    }
    return mControls[from].id;
}

authoring::Params Panel::JumpRow(int id) const {
    const auto control = std::ranges::find(mControls, id, &Control::id);
    if (control == mControls.end()) {
        return {kJumpRow, kNobody, kNobody, kNobody, kNobody, kNobody};
    }
    // In the order up, down, left, right, Tab. y grows downwards, so up is -1.
    return {kJumpRow,
            Neighbour(*control, {0, -1}),
            Neighbour(*control, {0, 1}),
            Neighbour(*control, {-1, 0}),
            Neighbour(*control, {1, 0}),
            TabStop(control - mControls.begin())};
}

}  // namespace velmira::sample
