/*
 * Fills the picture table, arranges layers, moves the cameras, sets cursors and steers movies. The
 * layer commands check all their parameters, then change one layer of the back page and tell the
 * debug library about it, so nothing on the front page changes through them. Table slots hold
 * sprites, but a layer is given its picture by name, so LYIMAGE translates between the two.
 * CAMMOVE is the one command here that spans several calls: the first starts the move, the later
 * ones wait for its end.
 */
#include "base/trace.h"
#include "media/movie_sprite.h"
#include "scenario/snr_base_screen.h"
#include "scenario/snr_vvram.h"
#include "screens/host.h"
#include "services/debug_library.h"
#include "services/game_state.h"

namespace velmira {
namespace {

// 100 gives 1.0 and 150 gives 1.5; there is no limit in either direction.
float FromPercent(int percent) {
    return static_cast<float>(percent * 0.01);
}

// Reads the keys of a camera move, four values each; fewer than four left over are ignored.
void ReadCameraKeys(CommandArgs& args, CDIBCamera& camera) {
    // The count of keys below starts at 0, so the camera must start without any keys from an
    // earlier move.
    camera.ResetMove();
    for (int key = 0; args.Remaining() >= 4; ++key) {
        const auto x = static_cast<float>(args.Value());
        // Tested after x is read, so that the error names the first value of the surplus key. A
        // key that is incomplete never gets this far: nine values make two keys.
        if (key == CDIBCamera::kMaxKeys) args.RejectValue();
        const auto y = static_cast<float>(args.Value());
        const auto z = static_cast<float>(args.Value());
        const auto zoom = static_cast<float>(args.Value());
        camera.AddMove(x, y, z, zoom);
    }
}

// Reads a picture's name and a value, and hands both to `control` if the picture is a movie.
template <typename Control>
void ControlMovie(CommandArgs args, CSpriteCache& sprites, Control control) {
    // Read in two statements, since the order of a call's arguments isn't fixed.
    const std::string name = args.Text();
    const int value = args.Value();

    const SpriteHandle picture = sprites.Read(name);
    // The cast gives null for a null pointer and for a picture that is no movie. The command then
    // does nothing and shows no error.
    if (auto* const movie = dynamic_cast<CDIBMovie*>(picture.Get())) control(*movie, value);
}

}  // namespace

void CDIBSnrBaseScreen::MoveCmdIMREAD() {
    TRACE_CALL();
    CommandArgs args = Args(2);
    SpriteHandle& slot = State().images[args.Index(kTableSize)];
    const std::string file = args.Text(kNameSize);

    // Both parameters have been checked by now, so a faulty command keeps the old picture. The
    // slot lets go of it before the new one is read, and stays empty if that fails.
    slot.Reset();
    slot = host().Sprites().Read(file);
    if (!slot) ErrorRead(Word(), file, Severity::Harmless);
    Finish(Then::Continue);
}

void CDIBSnrBaseScreen::MoveCmdIMFREE() {
    TRACE_CALL();
    State().images[Args(1).Index(kTableSize)].Reset();
    Finish(Then::Continue);
}

void CDIBSnrBaseScreen::MoveCmdLYIMAGE() {
    TRACE_CALL();
    CommandArgs args = Args(2);
    const int layer = args.Index(kLayersPerPage);
    // Stays empty if the chosen slot holds no picture; SetImage is called all the same.
    std::string name;
    if (args.NextIsText()) {
        name = args.Text(kNameSize);
    } else if (const SpriteHandle& slot = State().images[args.Index(kTableSize)]) {
        // The cache leads from the sprite to its number and from there to the name that the layer
        // needs.
        name = host().Sprites().GetDataName(host().Sprites().GetDataID(slot.Get()));
    }

    CDIBSnrLayer& target = mpVVram->GetBackLayer(layer);
    // A picture that can't be read is reported, but the story goes on. The debug library is then
    // told what the layer really holds.
    if (!target.SetImage(name)) ErrorRead(Word(), name, Severity::Harmless);
    host().Debug().LayerImage(kBackPage, layer, name, target.GetProp().image.Get());
    Finish(Then::Continue);
}

void CDIBSnrBaseScreen::MoveCmdLYPOS() {
    TRACE_CALL();
    CommandArgs args = Args(4);
    const int layer = args.Index(kLayersPerPage);
    const int x = args.Value();
    const int y = args.Value();
    const int z = args.Value();

    mpVVram->GetBackLayer(layer).SetPos(x, y, z);
    host().Debug().LayerPosition(kBackPage, layer, x, y, z);
    Finish(Then::Continue);
}

void CDIBSnrBaseScreen::MoveCmdLYSIZE() {
    TRACE_CALL();
    CommandArgs args = Args(3);
    const int layer = args.Index(kLayersPerPage);
    const int width = args.Value();
    const int height = args.Value();

    mpVVram->GetBackLayer(layer).SetBaseSize(width, height);
    host().Debug().LayerSize(kBackPage, layer, width, height);
    Finish(Then::Continue);
}

void CDIBSnrBaseScreen::MoveCmdLYCOLOR() {
    TRACE_CALL();
    CommandArgs args = Args(5);
    const int layer = args.Index(kLayersPerPage);
    // Read one by one and not with Colour, which would keep only the low byte: 300 would turn into
    // 44 before the layer could clamp it.
    const int alpha = args.Value();
    const int red = args.Value();
    const int green = args.Value();
    const int blue = args.Value();

    mpVVram->GetBackLayer(layer).SetColor(alpha, red, green, blue);
    // The debug library is told the script's values, not the clamped ones that the layer keeps.
    host().Debug().LayerColour(kBackPage, layer,
                               static_cast<uint32_t>(alpha << 24 | red << 16 | green << 8 | blue));
    Finish(Then::Continue);
}

void CDIBSnrBaseScreen::MoveCmdLYBLEND() {
    TRACE_CALL();
    CommandArgs args = Args(2);
    const int layer = args.Index(kLayersPerPage);
    const bool blend = args.Flag();

    mpVVram->GetBackLayer(layer).SetBlend(blend);
    host().Debug().LayerBlend(kBackPage, layer, blend);
    Finish(Then::Continue);
}

void CDIBSnrBaseScreen::MoveCmdLYANTI() {
    TRACE_CALL();
    CommandArgs args = Args(2);
    const int layer = args.Index(kLayersPerPage);
    const bool anti = args.Flag();

    mpVVram->GetBackLayer(layer).SetAnti(anti);
    host().Debug().LayerAnti(kBackPage, layer, anti);
    Finish(Then::Continue);
}

void CDIBSnrBaseScreen::MoveCmdLYACTION() {
    TRACE_CALL();
    CommandArgs args = Args(2);
    const int layer = args.Index(kLayersPerPage);
    // Lets -1 through, which takes the layer's action away.
    const int action = args.ValueIn(-1, kActionCount - 1);

    // Layers count actions from 1: 0 becomes 1, and -1 becomes 0, a number that no action has. The
    // debug library gets the script's own number.
    mpVVram->GetBackLayer(layer).SetAction(action + 1);
    host().Debug().LayerAction(kBackPage, layer, action);
    Finish(Then::Continue);
}

void CDIBSnrBaseScreen::MoveCmdLYCAMSTATE() {
    TRACE_CALL();
    CommandArgs args = Args(5);
    const int layer = args.Index(kLayersPerPage);
    // The braces fix the order of the four reads, so the fields must stay in the script's order.
    // The rates are percentages: 50 becomes 0.5.
    const CameraUse use{.on = args.Flag(),
                        .billboard = args.Flag(),
                        .xyRate = FromPercent(args.Value()),
                        .wRate = FromPercent(args.Value())};

    mpVVram->GetBackLayer(layer).SetCameraState(use);
    host().Debug().LayerCamera(kBackPage, layer, use.on, use.billboard, use.xyRate, use.wRate);
    Finish(Then::Continue);
}

void CDIBSnrBaseScreen::MoveCmdCAMMOVE() {
    TRACE_CALL();
    CommandArgs args = Args();
    // The flag, the duration and at least one key of four values.
    args.RequireCount(args.Count() >= 6);
    CDIBCamera& camera = args.Flag() ? mpVVram->GetBackCamera() : mpVVram->GetFrontCamera();
    // Later calls read only the flag, which they need to find the same camera again. They must
    // leave before the keys are read, or the move would start anew each time.
    if (!IsFirstCall()) return WaitWhile(camera.IsMoving(), Then::Continue);

    const int duration = args.Value();
    // On a copy, so that a faulty key leaves the camera alone.
    CDIBCamera planned = camera;
    ReadCameraKeys(args, planned);
    camera = planned;
    // Must follow the assignment, which would otherwise overwrite the started move with the copy.
    camera.StartMove(duration);
    ComeBack(Then::Continue);
}

void CDIBSnrBaseScreen::MoveCmdCURSOR() {
    TRACE_CALL();
    CommandArgs args = Args(2);
    const int slot = args.Index(kCursorSlots);
    // The parameter's type makes the choice: a text names a cursor file, a number is a system
    // cursor's.
    if (args.NextIsText()) {
        host().SetCursorList(slot, args.Text(kNameSize));
    } else {
        host().SetCursorList(slot, SystemCursorId{args.Value()});
    }
    Finish(Then::Continue);
}

void CDIBSnrBaseScreen::MoveCmdMOVIEPAUSE() {
    TRACE_CALL();
    ControlMovie(Args(2), host().Sprites(),
                 [](CDIBMovie& movie, int pause) { movie.SetPause(pause != 0); });
    Finish(Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdMOVIERATE() {
    TRACE_CALL();
    // 100 is a rate of 1.0 and 50 is half of that.
    ControlMovie(Args(2), host().Sprites(),
                 [](CDIBMovie& movie, int percent) { movie.SetRate(FromPercent(percent)); });
    Finish(Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdMOVIELOOP() {
    TRACE_CALL();
    ControlMovie(Args(2), host().Sprites(),
                 [](CDIBMovie& movie, int loops) { movie.SetLoop(loops); });
    Finish(Then::NextFrame);
}

}  // namespace velmira
