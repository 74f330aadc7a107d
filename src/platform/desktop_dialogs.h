#pragma once

#include <string_view>

namespace velmira {

// Boxes that block the caller until the player has answered. Their texts are code page 932. They
// work with or without the game window.
class DesktopDialogs {
public:
    virtual ~DesktopDialogs() = default;

    virtual void ShowError(std::string_view caption, std::string_view text) = 0;
    // True for Yes.
    virtual bool AskYesNo(std::string_view caption, std::string_view text) = 0;
};

}  // namespace velmira
