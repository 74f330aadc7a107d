/*
 * Plays a script for a test: the script is compiled into the start file, a screen that adds only a
 * frame count to the interpreter loads it, and RunToEnd steps the program until the ending has set
 * its variable. The count lives in the rig and the screen refers to it, so it can still be read
 * when the screen is gone.
 */
#include "support/scenario_rig.h"

#include <stdexcept>

#include "authoring/sprite_writer.h"
#include "scenario/snr_base_screen.h"
#include "screens/host.h"
#include "services/save_data.h"
#include "support/pictures.h"

namespace velmira {
namespace {

class BareScreen final : public CDIBSnrBaseScreen {
public:
    BareScreen(Host& host, int& frames) : CDIBSnrBaseScreen(host, nullptr), mFrames(frames) {}

    bool Initialize(const ScenarioStart& start) override {
        // Each new screen counts from zero, although the counter outlives it.
        mFrames = 0;
        return CDIBSnrBaseScreen::Initialize(start) && mpBuffer->Read(start.file);
    }

    void Move() override {
        ++mFrames;
        CDIBSnrBaseScreen::Move();
    }

private:
    int& mFrames;
};

}  // namespace

authoring::Script ScenarioRig::WithEnding(authoring::Script script) {
    // The script was passed by value, so the caller's own stays without the ending.
    script.Set(kDoneVariable, 1).Add(Command::ATIMES, -1).Add(Command::AWAIT, 0, 0, 0, 0, 0, 0);
    return script;
}

void ScenarioRig::BeginBare(const authoring::Script& script) {
    // Stored before the start, because the screen reads it while it initialises.
    Put("ZSD/START.ZSD", script.Compile());
    const bool started = StartAndShow([this](Host& host) -> std::unique_ptr<CDIBBaseScreen> {
        auto screen = std::make_unique<BareScreen>(host, mFrames);
        return screen->Initialize({.file = "START"}) ? std::move(screen) : nullptr;
    });
    if (!started) throw std::runtime_error("the scenario didn't start");
}

int ScenarioRig::RunToEnd(int frameLimit) {
    // Move counts before it runs the script, so the first frame is 1 and 0 stays free for failure.
    return RunUntil([this] { return IsDone(); }, frameLimit) ? mFrames : 0;
}

int ScenarioRig::Play(const authoring::Script& script) {
    Begin(script);
    return RunToEnd();
}

void ScenarioRig::PutPicture(const std::string& name, const CDIBImage& picture) {
    Put("ZGD/" + name + ".ZGD", authoring::WriteSprite(picture.View()));
}

void ScenarioRig::PutPicture(const std::string& name, Size size, uint32_t colour) {
    PutPicture(name, *SolidPicture(size.width, size.height, colour));
}

GameState& ScenarioRig::State() {
    return host().SaveData().State();
}

CDIBSnrVVram& ScenarioRig::Pages() {
    return Current<CDIBSnrBaseScreen>()->Pages();
}

}  // namespace velmira
