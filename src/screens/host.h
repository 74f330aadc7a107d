#pragma once

#include <string_view>

namespace velmira {

class CBGMBuffer;
class CDIBBackBuffer;
class CFileJoin;
class CInput;
class Clock;
class CVideoPlayer;
class CRootFlow;
class CSaveData;
class CSEBuffer;
class CSpriteCache;
class CVoiceBuffer;
class DebugLibrary;
struct Settings;
enum class DataSource;

enum class SystemSound { Cancel = 0, Decide = 1, Cursor = 2 };

inline constexpr int kCursorSlots = 256;

// A system cursor by the number that scenarios give it: 0x7F00 the arrow, 0x7F89 the hand, and so
// on. A number may name none.
enum class SystemCursorId : int {};

// What screens need of the main window. It outlives every screen. Texts are Shift-JIS.
class Host {
public:
    virtual CFileJoin& Source(DataSource source) = 0;
    virtual CSpriteCache& Sprites() = 0;
    virtual CDIBBackBuffer& BackBuffer() = 0;
    virtual CInput& Input() = 0;
    virtual CSEBuffer& Effects() = 0;
    virtual CBGMBuffer& Music() = 0;
    virtual CVoiceBuffer& Voice() = 0;
    virtual CVideoPlayer& Movie() = 0;
    virtual CSaveData& SaveData() = 0;
    virtual CRootFlow& Flow() = 0;
    virtual DebugLibrary& Debug() = 0;
    virtual Clock& Time() = 0;
    virtual const Settings& IniSettings() const = 0;

    // False when the game runs silently.
    virtual bool HasSoundDevice() const = 0;
    virtual void PlaySysSE(SystemSound sound) = 0;

    // The milliseconds that this frame stands for: 30 to 60.
    virtual int FrameStep() const = 0;
    // Forgets the time that a slow load took.
    virtual void ResetLossTime() = 0;
    virtual void PauseGame(bool pause) = 0;

    // Each box blocks until the player dismisses it.
    virtual void ErrorMsg(std::string_view text) = 0;
    virtual void ErrorRead(std::string_view object, std::string_view file) = 0;
    virtual void ErrorMemory(std::string_view object, std::string_view name) = 0;
    virtual void ErrorETC(std::string_view object, std::string_view name) = 0;

    // False for a slot or a table index out of range. A file that can't be loaded, or an id that
    // names no system cursor, leaves the slot without a cursor, and selecting it changes nothing.
    virtual bool SetCursorList(int slot, std::string_view fileName) = 0;
    virtual bool SetCursorList(int slot, SystemCursorId id) = 0;
    virtual bool SetCursorList(int slot, int systemCursorIndex) = 0;
    virtual void ChangeCursor(int slot) = 0;

    virtual bool IsFullScreen() const = 0;
    virtual bool CanShowFullScreen() const = 0;
    virtual bool CanShowWindow() const = 0;
    virtual void SwitchDisplayMode(bool fullScreen) = 0;

    virtual void OpenWebPage(std::string_view address) = 0;

    // Both post the request, so the frame that is running still finishes.
    virtual void RequestClose() = 0;
    virtual void CloseWithoutAsking() = 0;

protected:
    ~Host() = default;
};

}  // namespace velmira
