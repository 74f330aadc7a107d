#include "services/debug_library.h"

#include <dlfcn.h>

#include <string>

#include "base/trace.h"
#include "graphics/image.h"

namespace velmira {
namespace {

// The types of the arguments are those of the entry point's parameters.
template <typename... Args>
void Notify(void* module, const char* entryPoint, Args... args) {
    if (!module) return;
    if (void* const address = dlsym(module, entryPoint)) {
        reinterpret_cast<void (*)(Args...)>(address)(args...);
    }
}

}  // namespace

bool DebugLibrary::Load(const Path& installFolder, void* window) {
    TRACE_CALL();
    Release();
    // Given anything but a full path, the loader would search folders that aren't ours.
    std::error_code error;
    const auto path = std::filesystem::absolute(installFolder / kDebugLibraryName, error);
    if (error || !std::filesystem::is_regular_file(path, error)) return false;

    mpModule.reset(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
    Notify(mpModule.get(), "QVDInitialize", window);
    return IsLoaded();
}

void DebugLibrary::Unload::operator()(void* module) const {
    Notify(module, "QVDRelease");
    dlclose(module);
}

void DebugLibrary::CommandChanged(int position) const {
    Notify(mpModule.get(), "QVDOnSnrCmdChange", position);
}

void DebugLibrary::FileChanged(std::string_view name) const {
    Notify(mpModule.get(), "QVDOnSnrFileChange", std::string(name).c_str());
}

void DebugLibrary::ValueChanged(int index, int value) const {
    Notify(mpModule.get(), "QVDOnUpdateValue", index, value);
}

void DebugLibrary::PagesSwapped() const {
    Notify(mpModule.get(), "QVDOnLayOverlap");
}

void DebugLibrary::LayerImage(int page, int layer, std::string_view name,
                              const CDIBImage* image) const {
    const Size size = image ? Size{image->Width(), image->Height()} : Size{};
    Notify(mpModule.get(), "QVDOnUpdateLayImage", page, layer, std::string(name).c_str(),
           size.width, size.height, image ? image->Pixels().data() : nullptr);
}

void DebugLibrary::LayerPosition(int page, int layer, int x, int y, int z) const {
    Notify(mpModule.get(), "QVDOnUpdateLayDrawPos", page, layer, x, y, z);
}

void DebugLibrary::LayerSize(int page, int layer, int width, int height) const {
    Notify(mpModule.get(), "QVDOnUpdateLayDrawSize", page, layer, width, height);
}

void DebugLibrary::LayerColour(int page, int layer, uint32_t colour) const {
    Notify(mpModule.get(), "QVDOnUpdateLayColor", page, layer, colour);
}

void DebugLibrary::LayerBlend(int page, int layer, bool blend) const {
    Notify(mpModule.get(), "QVDOnUpdateLayBlend", page, layer, int{blend});
}

void DebugLibrary::LayerAnti(int page, int layer, bool anti) const {
    Notify(mpModule.get(), "QVDOnUpdateLayAnti", page, layer, int{anti});
}

void DebugLibrary::LayerAction(int page, int layer, int action) const {
    Notify(mpModule.get(), "QVDOnUpdateLayActListNo", page, layer, action);
}

void DebugLibrary::LayerCamera(int page, int layer, bool camera, bool billboard, float xyRate,
                               float wRate) const {
    Notify(mpModule.get(), "QVDOnUpdateLayCamera", page, layer, int{camera});
    Notify(mpModule.get(), "QVDOnUpdateLayCamBill", page, layer, int{billboard});
    Notify(mpModule.get(), "QVDOnUpdateLayCamXYRate", page, layer, xyRate);
    Notify(mpModule.get(), "QVDOnUpdateLayCamWRate", page, layer, wRate);
}

}  // namespace velmira
