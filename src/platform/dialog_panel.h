#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font.h"
#include "platform/sketch.h"

namespace velmira {

// Breaks code page 932 text into lines of at most that many half-width columns: at its own line
// ends, after a blank where there is one, and else between any two characters.
std::vector<std::string> WrapText(std::string_view text, size_t columns);

// The contents of a dialog window, an icon, a text and buttons, and how they answer the player.
class DialogPanel {
public:
    enum class Kind { Error, Question };

    DialogPanel(Kind kind, std::string_view text);

    Size size() const { return mSize; }
    Sketch Draw() const;

    void MovePointer(Point position);
    void PressPointer();
    void ReleasePointer();
    // The first button has the focus at the start.
    void MoveFocus(int steps);
    void ChooseFocused() { Choose(mFocused); }
    void Refuse() { mAnswer = false; }

    // True for the first button; nothing until the player has answered.
    std::optional<bool> answer() const { return mAnswer; }

private:
    struct Button {
        std::string label;
        Rect area;
    };

    void Choose(int button) { mAnswer = button == 0; }
    void DrawIcon(Sketch& sketch) const;
    void DrawButton(Sketch& sketch, int index) const;

    Kind mKind;
    Font mFont;
    std::vector<std::string> mLines;
    std::vector<Button> mButtons;
    Size mSize;
    int mFocused = 0;
    std::optional<int> mHovered;
    std::optional<int> mPressed;
    std::optional<bool> mAnswer;
};

}  // namespace velmira
