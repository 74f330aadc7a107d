#pragma once

#include "screens/base_game.h"

namespace velmira {

// A window inside a screen. It opens and closes over time, and its controls take input only while
// it is open and still.
class CDIBBaseWnd : public CBaseGame {
public:
    using CBaseGame::CBaseGame;

    // Only runs MoveOpenClose; a subclass moves its controls itself.
    void Move() override;
    // Draws the whole window, whatever is dirty.
    virtual void Blt(CDIBImage& /*target*/) {}

    virtual void Open(bool animate);
    virtual void Close(bool animate);
    // The animation ends one frame after mElapsed has reached mDuration.
    virtual void MoveOpenClose();

    // True from the start of an opening to the start of a closing.
    bool IsOpen() const { return mOpen; }
    bool IsMoveOpenClose() const { return mMoving; }

protected:
    int mElapsed = 0;
    int mDuration = 0;

private:
    void StartMoving(bool open, bool animate);

    bool mOpen = false;
    bool mMoving = false;
};

}  // namespace velmira
