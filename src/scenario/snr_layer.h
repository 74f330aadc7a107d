#pragma once

#include <span>
#include <string_view>

#include "scenario/camera.h"
#include "scenario/layer_properties.h"

namespace velmira {

class CDIBMovie;
class CDIBSnrAction;
class CSaveData;

// One picture or movie of a page, with its place, tint and action. Every setter marks the layer as
// changed, which has its whole page redrawn.
class CDIBSnrLayer {
public:
    // Action number n is actions[n - 1]. The cache and the actions must outlive the layer.
    CDIBSnrLayer(CSpriteCache& sprites, std::span<CDIBSnrAction> actions)
        : mSprites(&sprites), mActions(actions) {}

    bool Initialize();
    // Gives the image back; the other properties stay.
    void Release();
    // Doesn't count as a change.
    void SetDefaultProp();

    // An empty name removes the image. So does one that can't be read, which gives false.
    [[nodiscard]] bool SetImage(std::string_view name);
    void SetPos(int x, int y, int z);
    void SetBaseSize(int width, int height);
    // Each is clamped to 0 to 255.
    void SetColor(int alpha, int red, int green, int blue);
    void SetBlend(bool blend);
    void SetAnti(bool anti);
    void SetAction(int action);
    void SetCameraState(const CameraUse& use);

    LayerProperties& GetProp() { return mProp; }
    const LayerProperties& GetProp() const { return mProp; }
    bool IsChanged() const { return mProp.changed; }
    // Null unless the image is a movie.
    CDIBMovie* Movie() const;

    // Plays the movie on, and decides whether the layer counts as changed in the next frame.
    void Move(int step);
    void Draw(CDIBImage& target, CDIBCamera* camera);

    void Save(ByteWriter& out, CSaveData& saveData) const;
    // An image that can no longer be read leaves the layer without one. Throws FormatError.
    void Load(ByteReader& in);

private:
    CDIBSnrAction* Action() const;
    void RestoreImage(ByteReader& in);

    CSpriteCache* mSprites;
    std::span<CDIBSnrAction> mActions;
    LayerProperties mProp;
};

}  // namespace velmira
