#pragma once

#include <array>
#include <optional>
#include <string>

#include "screens/controls/control_record.h"

namespace velmira {

class CBaseGame;
class CDIBBaseCtrl;

struct ChoiceItem {
    bool enabled = false;
    Point position;
    StateParts parts{};
};

// A choice whose buttons join the message window's controls. They fan out from the first one.
class WindowChoice {
public:
    static constexpr int kMaxItems = 10;

    // The buttons get the owner's ids from `firstId` on.
    WindowChoice(CBaseGame& owner, int firstId) : mOwner(owner), mFirstId(firstId) {}

    // Items stay from one choice to the next. False for a number that doesn't exist.
    [[nodiscard]] bool SetItem(int number, const ChoiceItem& item);

    // Offers the first `count` items. After a failure there are no buttons.
    [[nodiscard]] bool Begin(int count, const std::string& partsName,
                             const std::string& hitMapName);
    void End();

    bool IsFanningOut() const;
    void FanOut(int frameStep, bool hurry);

    // While not allowed, every button is disabled; otherwise each is as its item says.
    void Allow(bool allowed);
    // The number of the item chosen in this frame.
    std::optional<int> Chosen() const;

private:
    CDIBBaseCtrl& Button(int number) const;

    CBaseGame& mOwner;
    int mFirstId;
    std::array<ChoiceItem, kMaxItems> mItems;
    int mCount = 0;
    int mTimer = 0;
};

}  // namespace velmira
