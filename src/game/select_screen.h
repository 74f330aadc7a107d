#pragma once

#include <string>
#include <vector>

#include "game/menu_screen.h"

namespace velmira {

struct SelectRecord {
    int variable = 0;          // Receives the chosen item's id, or kCancelled.
    std::string background{};  // Shown over the story's picture; empty is none.
    std::vector<int> items{};  // Numbers of the game state's select items; at least one.
};

// The story's full-screen choice. Only items with an id below their count can be the answer.
class CDIBSelectScreen final : public MenuScreen {
public:
    static constexpr int kCancelled = -1;

    CDIBSelectScreen(Host& host, CBaseGame* parent);

    [[nodiscard]] bool Initialize(const SelectRecord& record);

private:
    void MoveMenu() override;
    void OnDecide(int id) override;
    void OnClose(int result);

    SelectRecord mRecord;
};

}  // namespace velmira
