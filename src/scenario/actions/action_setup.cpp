/*
 * Converts action setups to and from a record of fixed size: the type number, the fields of that
 * type, then padding. Writing picks a WriteFields overload by the variant's alternative, and
 * reading picks a function from a table by the stored number. The order of the alternatives, the
 * order of the table and each pair of writer and reader therefore have to change together.
 */
#include "scenario/actions/action_setup.h"

#include "base/bytes.h"
#include "base/numeric.h"

namespace velmira {
namespace {

constexpr size_t kScrollPadding = 2;
// One byte more than the longest name. The type takes 4 bytes, the four numbers 16 and the name
// 188, which fills the 208 bytes exactly, so a longer name would need a larger record.
constexpr size_t kRainNameSize = RainSetup::kMaxNameLength + 1;
// A record lists every key's x, then every y, then every z.
constexpr int ScrollSetup::Key::*kKeyAxes[] = {&ScrollSetup::Key::x, &ScrollSetup::Key::y,
                                               &ScrollSetup::Key::z};

// The gap after each axis: 3 keys leave 13 * 4 = 52 bytes. With more than kMaxKeys the unsigned
// subtraction would wrap, so the count has to be checked first.
size_t UnusedKeyBytes(const ScrollSetup& scroll) {
    return (ScrollSetup::kMaxKeys - scroll.keys.size()) * sizeof(int32_t);
}

void WriteFields(ByteWriter&, NoAction) {}

void WriteFields(ByteWriter& out, const RotationSetup& rotation) {
    out.I32(rotation.period);
    out.I32(rotation.loops);
    out.I32(static_cast<int>(rotation.direction));
}

ActionSetup ReadRotation(ByteReader& in) {
    // The initializers are evaluated in the order written, so their order is the record's order.
    // The enum is based on int, so a number without a name is kept and written back unchanged.
    return RotationSetup{
        .period = in.I32(), .loops = in.I32(), .direction = RotationSetup::Direction{in.I32()}};
}

void WriteFields(ByteWriter& out, const ScrollSetup& scroll) {
    out.I32(scroll.period);
    out.Bool(scroll.loop);
    out.Bool(scroll.smooth);
    out.Zeros(kScrollPadding);
    out.I32(static_cast<int>(scroll.keys.size()));
    // Keys (1, 2, 3) and (4, 5, 6) are stored as 1, 4, gap, 2, 5, gap, 3, 6, gap. The gaps keep
    // each axis at a fixed place whatever the number of keys.
    for (const auto axis : kKeyAxes) {
        for (const ScrollSetup::Key& key : scroll.keys) out.I32(key.*axis);
        out.Zeros(UnusedKeyBytes(scroll));
    }
}

ActionSetup ReadScroll(ByteReader& in) {
    ScrollSetup scroll{.period = in.I32(), .loop = in.Bool(), .smooth = in.Bool()};
    in.Skip(kScrollPadding);
    // Read as unsigned, so a negative count turns into a huge one and fails the upper bound. The
    // check has to precede both the resize and UnusedKeyBytes.
    const uint32_t count = in.U32();
    Require(count >= 1 && count <= ScrollSetup::kMaxKeys, "a scroll has no keys or too many");
    scroll.keys.resize(count);
    for (const auto axis : kKeyAxes) {
        for (ScrollSetup::Key& key : scroll.keys) key.*axis = in.I32();
        in.Skip(UnusedKeyBytes(scroll));
    }
    return scroll;
}

void WriteFields(ByteWriter& out, const RasterSetup& raster) {
    out.I32(raster.fadeIn);
    out.I32(raster.fadeOut);
    out.I32(raster.wavePeriod);
    out.I32(raster.amplitude);
    out.I32(static_cast<int>(raster.mode));
}

ActionSetup ReadRaster(ByteReader& in) {
    return RasterSetup{.fadeIn = in.I32(),
                       .fadeOut = in.I32(),
                       .wavePeriod = in.I32(),
                       .amplitude = in.I32(),
                       .mode = RasterSetup::Mode{in.I32()}};
}

void WriteFields(ByteWriter& out, const RainSetup& rain) {
    out.I32(rain.fallPeriod);
    out.I32(rain.dropCount);
    out.I32(rain.sway);
    out.I32(rain.wind);
    out.Text(rain.spriteName, kRainNameSize);
}

ActionSetup ReadRain(ByteReader& in) {
    return RainSetup{.fallPeriod = in.I32(),
                     .dropCount = in.I32(),
                     .sway = in.I32(),
                     .wind = in.I32(),
                     .spriteName = in.Text(kRainNameSize)};
}

void WriteFields(ByteWriter& out, const FireSetup& fire) {
    out.I32(fire.baseHeat);
    out.I32(fire.centreColumn);
    out.I32(fire.spanWidth);
    // Takes a full 32-bit field, unlike the flags of a scroll; when read, any value but 0 counts
    // as true.
    out.I32(fire.inFront ? 1 : 0);
}

ActionSetup ReadFire(ByteReader& in) {
    return FireSetup{.baseHeat = in.I32(),
                     .centreColumn = in.I32(),
                     .spanWidth = in.I32(),
                     .inFront = in.I32() != 0};
}

// Exists so that type 0 has an entry in the table; the rest of the record is ignored.
ActionSetup ReadNoAction(ByteReader&) {
    return NoAction{};
}

// By type number.
constexpr ActionSetup (*kReaders[])(ByteReader&) = {ReadNoAction, ReadRotation, ReadScroll,
                                                    ReadRaster,   ReadRain,     ReadFire};
// Catches an alternative added without a reader, but not readers in the wrong order.
static_assert(std::size(kReaders) == std::variant_size_v<ActionSetup>);

}  // namespace

// Only the keys of a scroll and the name of a rain vary in length; the other setups fit by design.
bool FitsRecord(const ActionSetup& setup) {
    if (const auto* scroll = std::get_if<ScrollSetup>(&setup)) {
        return !scroll->keys.empty() && scroll->keys.size() <= ScrollSetup::kMaxKeys;
    }
    const auto* rain = std::get_if<RainSetup>(&setup);
    return !rain || rain->spriteName.size() <= RainSetup::kMaxNameLength;
}

void WriteActionSetup(ByteWriter& out, const ActionSetup& setup) {
    // Measured from the current position, since the record may start anywhere in the output.
    const size_t end = out.Position() + kActionSetupSize;
    out.I32(static_cast<int>(setup.index()));
    std::visit([&](const auto& fields) { WriteFields(out, fields); }, setup);
    out.PadTo(end);
}

ActionSetup ReadActionSetup(ByteReader& in) {
    // A reader of its own confines the fields to this record, and the outer one moves on by the
    // full 208 bytes however few the type uses.
    ByteReader record(in.Take(kActionSetupSize));
    const int type = record.I32();
    // Checked before the number indexes the table: with six readers, 0 to 5 pass.
    Require(IsIndex(type, std::size(kReaders)), "an action has an unknown type");
    return kReaders[type](record);
}

}  // namespace velmira
