/*
 * Builds the platform objects and runs the application on them. They are declared first because
 * the application keeps references to them and must be destroyed before them.
 */
#include "game/start.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/sdl/sdl_desktop.h"
#include "platform/signals.h"
#include "platform/system_clock.h"
#include "shell/application.h"

int main() {
    using namespace velmira;

    SdlDesktop desktop(kWindowClass);
    SystemClock clock;
    SdlAudioOutput audio;
    Application application({clock, desktop.interfaces(), audio, UserFolders::FromEnvironment()},
                            GetStartGameScreen);
    HandleSignals(application.installFolder());
    return application.WinMain();
}
