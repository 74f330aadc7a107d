#pragma once

#include <string>

#include "graphics/image.h"
#include "screens/base_screen.h"

namespace velmira {

struct MovieRecord {
    std::string movie{};
    bool grab = false;  // The screen fades out from the last frame rather than from black.
    bool skippable = false;
    std::string musicAfter{};  // Empty is none.
};

// Plays one movie over the whole window, then returns to the screen below.
class CDIBMovieScreen final : public CDIBBaseScreen {
public:
    using CDIBBaseScreen::CDIBBaseScreen;

    [[nodiscard]] bool Initialize(const MovieRecord& record);
    void Release() override;

    void Move() override;
    void Draw(CDIBImage& target) override;
    void CopyImage(CDIBImage& target) override;

private:
    enum class Step { Start, Play, Stop, End };

    void Start();
    void OnEnd();

    MovieRecord mRecord;
    Step mMovieStep = Step::Start;
    CDIBImage mLastFrame;
};

}  // namespace velmira
