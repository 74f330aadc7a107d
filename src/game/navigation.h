#pragma once

#include <memory>

#include "screens/host.h"
#include "screens/root_flow.h"

// The ways from one screen to another. A screen that can't be initialized has shown its error, and
// the program then closes without asking.
namespace velmira {

// Null when the screen can't be initialized with the record.
template <class Screen, class... Record>
[[nodiscard]] std::unique_ptr<Screen> MakeScreen(Host& host, CBaseGame* parent,
                                                 const Record&... record) {
    auto screen = std::make_unique<Screen>(host, parent);
    if (screen->Initialize(record...)) return screen;
    host.CloseWithoutAsking();
    return nullptr;
}

// Opens a screen over the current one, which waits on the stack.
template <class Screen, class... Record>
bool PushScreen(CBaseGame& parent, const ScreenChange& change, const Record&... record) {
    Host& host = parent.host();
    auto screen = MakeScreen<Screen>(host, &parent, record...);
    return screen && host.Flow().ChangeScreen(change, std::move(screen), ScreenStack::Push);
}

// Opens a screen in place of all others. It has no parent, since it outlives every candidate.
template <class Screen, class... Record>
bool ReplaceScreens(Host& host, const ScreenChange& change, const Record&... record) {
    auto screen = MakeScreen<Screen>(host, nullptr, record...);
    return screen && host.Flow().ChangeScreen(change, std::move(screen), ScreenStack::Drop);
}

// Fades picture and music out and ends the program.
inline void QuitGame(Host& host, int fadeOut) {
    host.Flow().ChangeScreen(SingleFade(fadeOut, StopMusic(fadeOut)), nullptr, ScreenStack::Drop);
}

}  // namespace velmira
