#include "game/start.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/sdl/sdl_clock.h"
#include "platform/sdl/sdl_desktop.h"
#include "platform/signals.h"
#include "shell/application.h"

int main() {
    using namespace velmira;

    SdlDesktop desktop(kWindowClass);
    SdlClock clock;
    SdlAudioOutput audio;
    Application application({clock, desktop.interfaces(), audio, UserFolders::FromEnvironment()},
                            GetStartGameScreen);
    HandleSignals(application.installFolder());
    return application.WinMain();
}
