/*
 * Records what the story has set or reached, in the game state or in the save data: flags, the
 * subtitle, the choices' items and the look of the save's thumbnail. None of these commands waits;
 * each stores its values in one call and lets the story continue. Whatever is built from several
 * parameters is finished before it is stored.
 */
#include <array>

#include "base/trace.h"
#include "scenario/snr_base_screen.h"
#include "screens/host.h"
#include "services/game_state.h"
#include "services/save_data.h"

namespace velmira {
namespace {

// The item's number, its sprite, its parts, its hit map, id, x, y, enabled and its jump targets.
constexpr int kSelectItemParams = 1 + 1 + std::tuple_size_v<decltype(SelectItem::parts)> + 1 + 4 +
                                  std::tuple_size_v<decltype(SelectItem::jumpTargets)>;

// Scripts give these numbers, so they must not change.
enum class ThumbnailKind { Tinted = 0, Mosaic = 10, Blurred = 20, Plain = 30, Sprite = 40 };

// A kind that has no name leaves the thumbnail black.
ThumbnailStyle ReadThumbnailStyle(CommandArgs args) {
    switch (static_cast<ThumbnailKind>(args.Value())) {
        case ThumbnailKind::Tinted:
            // The kind itself counts as well: 1 + 3 channels.
            args.RequireCount(args.Count() == 4);
            return thumbnail::Tinted{args.Colour()};
        case ThumbnailKind::Mosaic:
            args.RequireCount(args.Count() == 2);
            return thumbnail::Mosaic{args.Value()};
        case ThumbnailKind::Blurred:
            args.RequireCount(args.Count() == 2);
            return thumbnail::Blurred{args.Value()};
        case ThumbnailKind::Plain:
            args.RequireCount(args.Count() == 4);
            return thumbnail::Plain{args.Colour()};
        case ThumbnailKind::Sprite:
            args.RequireCount(args.Count() == 2);
            return thumbnail::Sprite{args.Text(kNameSize)};
    }
    // Reached by a number such as 5. Any further parameters are neither counted nor read.
    return thumbnail::Blank{};
}

}  // namespace

void CDIBSnrBaseScreen::MoveCmdCHKSCEXEC() {
    TRACE_CALL();
    SetVariable(Args(1).Variable(), State().sceneReplay);
    Finish(Then::Continue);
}

void CDIBSnrBaseScreen::MoveCmdSUBTITLE() {
    TRACE_CALL();
    State().subtitle = Args(1).Text(kNameSize);
    Finish(Then::Continue);
}

void CDIBSnrBaseScreen::MoveCmdSETCGFLAG() {
    TRACE_CALL();
    host().SaveData().SetCGFlag(Args(1).Text());
    Finish(Then::Continue);
}

void CDIBSnrBaseScreen::MoveCmdSETSCENEFLAG() {
    TRACE_CALL();
    host().SaveData().SetSceneFlag(Args(1).Text());
    Finish(Then::Continue);
}

void CDIBSnrBaseScreen::MoveCmdSELITEM() {
    TRACE_CALL();
    CommandArgs args = Args(kSelectItemParams);
    const int number = args.Index(kTableSize);
    // Filled apart from the table, so that an error halfway leaves the old entry whole.
    SelectItem item;
    item.partsName = args.Text(kNameSize);
    for (int& part : item.parts) part = args.Value();
    item.hitMapName = args.Text(kNameSize);
    item.id = args.Value();
    // The braces make sure that x is read before y.
    item.position = {args.Value(), args.Value()};
    item.enabled = args.Flag();
    for (int& target : item.jumpTargets) target = args.Value();

    State().selectItems[number] = std::move(item);
    Finish(Then::Continue);
}

void CDIBSnrBaseScreen::MoveCmdSAVESAM() {
    TRACE_CALL();
    // A faulty style throws before the call, so the save data keeps the one it had.
    host().SaveData().SetThumbnailStyle(ReadThumbnailStyle(Args()));
    Finish(Then::Continue);
}

}  // namespace velmira
