#pragma once

#include "game/menu_screen.h"
#include "game/menu_setup.h"
#include "services/configuration.h"

namespace velmira {

// Edits the configuration. Every change takes effect at once, and Cancel takes all of them back.
class CDIBOptionScreen final : public MenuScreen {
public:
    using Control = OptionSetup::Control;
    using enum OptionSetup::Control;

    static bool SetupStatic(CFileJoin& scenarios);
    static const OptionSetup& Setup() { return SharedSetup<OptionSetup>(); }

    CDIBOptionScreen(Host& host, CBaseGame* parent);
    ~CDIBOptionScreen() override;

    [[nodiscard]] bool Initialize();
    void Release() override;

private:
    void MoveMenu() override;
    void OnDecide(int id) override;
    void OnCancel() override;

    Configuration Edited(int id) const;
    void Apply(const Configuration& wanted);
    void ShowSwitches();

    Configuration mSnapshot;
    int mTestEffect = 0;
};

}  // namespace velmira
