/*
 * Turns a slot into bytes and back. Save and Load handle the same fields in the same order: check
 * text, body length, head, variables, names and sounds, then the scrambled scenario state.
 * SlotHead::Load reads the first part on its own for the save and load screen, and SlotFile::Load
 * continues from where it stops. A field added to one side must be added to the other.
 */
#include "services/slot_file.h"

#include "base/build_settings.h"
#include "base/text.h"
#include "media/se_buffer.h"
#include "resources/md5.h"

namespace velmira {
namespace {

constexpr size_t kScenarioNameSize = 256;

std::string CheckText() {
    CMD5 md5;
    // Title and check word both enter the digest, so a change to either makes existing slots
    // unreadable.
    md5.setPlainText(ToSjis(kTitleText).append(kCheckWord));
    return md5.getMD5Digest();
}

void WriteNames(ByteWriter& out, const SlotFile::Names& names) {
    for (const std::string& name : names) out.Text(name, kNameSize);
}

void ReadNames(ByteReader& in, SlotFile::Names& names) {
    for (std::string& name : names) name = in.Text(kNameSize);
}

void WriteSound(ByteWriter& out, const SavedSound& sound, size_t nameSize) {
    out.Text(sound.name, nameSize);
    out.Bool(sound.playing);
    out.Bool(sound.looping);
}

SavedSound ReadSound(ByteReader& in, size_t nameSize) {
    // Braces evaluate from left to right, so the reads follow the order of WriteSound.
    return {.name = in.Text(nameSize), .playing = in.Bool(), .looping = in.Bool()};
}

}  // namespace

void SlotHead::Load(ByteReader& in) {
    Require(EqualsIgnoreCase(AsText(in.Take(CMD5::kDigestTextLength)), CheckText()),
            "not one of our saves");
    in.Skip(sizeof(uint32_t));  // the length of the body
    subtitle = in.Text(kNameSize);

    const uint32_t byteCount = in.U32();
    thumbnailSize = {.width = in.I32(), .height = in.I32()};
    const auto [width, height] = thumbnailSize;
    // Zero bytes mean no thumbnail, whatever the size says. Otherwise 160 by 120 pixels of four
    // bytes must give 76800. The 64-bit product can't overflow even for the largest int sizes.
    Require(byteCount == 0 ||
                (width > 0 && height > 0 && uint64_t{sizeof(Pixel)} * width * height == byteCount),
            "the thumbnail's size disagrees with its bytes");
    thumbnail.clear();
    for (ByteReader pixels(in.Take(byteCount)); !pixels.AtEnd();) thumbnail.push_back(pixels.U32());
}

void SlotFile::Save(ByteWriter& out) const {
    out.Append(AsBytes(CheckText()));
    const size_t bodyStart = out.Position();
    // Holds the place of the body length, which is known once the body is written.
    out.U32(0);
    out.Text(head.subtitle, kNameSize);
    out.U32(head.thumbnail.size() * sizeof(Pixel));
    out.I32(head.thumbnailSize.width);
    out.I32(head.thumbnailSize.height);
    for (const Pixel pixel : head.thumbnail) out.U32(pixel);

    for (const int variable : variables) out.I32(variable);
    out.Text(scenarioName, kScenarioNameSize);
    WriteNames(out, strings);
    WriteNames(out, images);
    WriteNames(out, musicList);
    WriteSound(out, music, kNameSize);
    for (const SavedSound& effect : effects) WriteSound(out, effect, CSEBuffer::kNameSize);
    WriteNames(out, voiceList);
    // The length includes its own four bytes but neither the check text nor the scenario state.
    out.PatchU32(bodyStart, out.Position() - bodyStart);

    // Scrambling works in place, so a copy keeps the slot's own state plain.
    Bytes scrambled = scenarioState;
    Scramble(scrambled);
    out.U32(scrambled.size());
    out.Append(scrambled);
}

void SlotFile::Load(ByteReader& in) {
    head.Load(in);
    for (int& variable : variables) variable = in.I32();
    scenarioName = in.Text(kScenarioNameSize);
    ReadNames(in, strings);
    ReadNames(in, images);
    ReadNames(in, musicList);
    music = ReadSound(in, kNameSize);
    for (SavedSound& effect : effects) effect = ReadSound(in, CSEBuffer::kNameSize);
    ReadNames(in, voiceList);

    const ByteView scrambled = in.Take(in.U32());
    Require(scrambled.size() <= kMaxScenarioStateSize);
    scenarioState.assign(scrambled.begin(), scrambled.end());
    // The same call undoes the scrambling, so Scramble has to remain its own inverse.
    Scramble(scenarioState);
}

}  // namespace velmira
