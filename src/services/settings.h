#pragma once

#include <optional>

#include "base/geometry.h"

namespace velmira {

class IniFile;

// The engine's switches, from the "System" section of the ini file.
struct Settings {
    bool noneEffect = false;   // transitions, camera moves and sound waits finish at once
    int frameSpeed = 1;        // kept in the file, used by nothing
    bool altAndEnter = false;  // Alt+Enter switches between window and full screen
    bool systemSE = true;      // the system sounds are loaded
    bool nonePause = false;    // the game runs on while its window is inactive
    bool bgmSmallVolume = false;
    bool alphaFlip = false;  // alpha is cleared before the picture is presented

    static Settings Read(const IniFile& ini);
    void Write(IniFile& ini) const;

    bool operator==(const Settings&) const = default;
};

// The "MainWindow" section. No position when the file gives none or one that isn't two numbers.
std::optional<Point> ReadWindowPosition(const IniFile& ini);
void WriteWindowPosition(IniFile& ini, Point position);
bool ReadDebugWindowAttach(const IniFile& ini);

}  // namespace velmira
