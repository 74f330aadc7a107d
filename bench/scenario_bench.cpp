#include "bench/ratio.h"
#include "screens/base_screen.h"
#include "support/pictures.h"
#include "support/scenario_rig.h"

namespace velmira::bench {
namespace {

using authoring::Script;
using authoring::Var;

// A background and 15 blended layers of half the screen, on the front page. A quarter of the
// layers' pixels is transparent and a quarter opaque, in no order that a branch could predict.
std::shared_ptr<ScenarioRig> ShowFullPage() {
    auto rig = std::make_shared<ScenarioRig>();
    Script script;
    for (int layer = 0; layer < kLayersPerPage; ++layer) {
        const std::string name = "LAYER" + std::to_string(layer);
        const auto picture =
            NoisePicture(layer == 0 ? kScreenWidth : kScreenWidth / 2, kScreenHeight, layer);
        if (layer == 0) picture->FillAlpha(255);
        rig->PutPicture(name, *picture);
        script.Add(Command::LYIMAGE, layer, name).Add(Command::LYPOS, layer, layer * 25, 0, 0);
    }
    rig->Play(script.Add(Command::OVERLAP, 0, 0));
    return rig;
}

const Job kRedrawnPage{"page of 16 layers, redrawn", [] {
                           return [rig = ShowFullPage()] {
                               rig->Pages().GetFrontLayer(0).SetPos(0, 0, 0);
                               rig->Pages().Move(false);
                           };
                       }};

const Job kUnchangedPage{"page of 16 layers, unchanged",
                         [] { return [rig = ShowFullPage()] { rig->Pages().Move(false); }; }};

// 50 divided by the milliseconds is millions of commands per second.
const Job kCommandLoop{"50,000 commands of MOV and IF", [] {
                           auto rig = std::make_shared<ScenarioRig>();
                           rig->Begin(Script()
                                          .Label("count")
                                          .Set(0, Var(0) + 1)
                                          .If(Var(0), "<", 25'000, "count")
                                          .Set(0, 0)
                                          .Add(Command::ATIMES, 0)
                                          .Jump("count"));
                           return [rig] { rig->CurrentScreen()->Move(); };
                       }};

const Ratio kRatios[] = {
    {kRedrawnPage, PixmanBlend(), 5},
    {kUnchangedPage, PixmanBlend(), 0.05},
    {kCommandLoop, PixmanBlend()},
};

}  // namespace
}  // namespace velmira::bench
