#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/files.h"

namespace velmira {

class CDIBImage;

inline constexpr std::string_view kDebugLibraryName = "QVDebug.dll";

// Pages as the debug library numbers them.
inline constexpr int kFrontPage = 0;
inline constexpr int kBackPage = 1;

// The optional library with which a title's author watches a scenario run: a shared object in the
// install folder with plain C entry points. A notification is skipped when the library, or its
// entry point for that notification, is missing. Texts are Shift-JIS.
class DebugLibrary {
public:
    // False when there is no such library. `window` is null unless the library is to attach itself
    // to the game's window.
    bool Load(const Path& installFolder, void* window);
    void Release() { mpModule.reset(); }
    bool IsLoaded() const { return mpModule != nullptr; }

    void CommandChanged(int position) const;
    void FileChanged(std::string_view name) const;
    void ValueChanged(int index, int value) const;
    void PagesSwapped() const;

    // `image` is null for a layer without one.
    void LayerImage(int page, int layer, std::string_view name, const CDIBImage* image) const;
    void LayerPosition(int page, int layer, int x, int y, int z) const;
    void LayerSize(int page, int layer, int width, int height) const;
    void LayerColour(int page, int layer, uint32_t colour) const;
    void LayerBlend(int page, int layer, bool blend) const;
    void LayerAnti(int page, int layer, bool anti) const;
    void LayerAction(int page, int layer, int action) const;
    void LayerCamera(int page, int layer, bool camera, bool billboard, float xyRate,
                     float wRate) const;

private:
    struct Unload {
        void operator()(void* module) const;
    };

    std::unique_ptr<void, Unload> mpModule;
};

}  // namespace velmira
