#pragma once

#include "game/menu_screen.h"
#include "game/menu_setup.h"

namespace velmira {

// The results that Reaction receives.
inline constexpr int kAnswerNo = 0;
inline constexpr int kAnswerYes = 1;

struct ConfirmRecord {
    Question question = Question::Quit;
    CBaseGame* caller = nullptr;
    int code = 0;  // Handed back with the answer.
};

// Asks Yes or No over its parent's picture. The answer goes to the caller's Reaction, which also
// decides how this screen goes away.
class CDIBConfScreen final : public MenuScreen {
public:
    using Button = ConfirmSetup::Button;
    using enum ConfirmSetup::Button;

    static bool SetupStatic(CFileJoin& scenarios);
    static const ConfirmSetup& Setup() { return SharedSetup<ConfirmSetup>(); }

    CDIBConfScreen(Host& host, CBaseGame* parent);

    [[nodiscard]] bool Initialize(const ConfirmRecord& record);
    Question GetQuestion() const { return mRecord.question; }

private:
    void OnDecide(int id) override;
    void OnCancel() override;

    ConfirmRecord mRecord;
};

}  // namespace velmira
