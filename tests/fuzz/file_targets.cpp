// The formats that one class reads by itself.

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "authoring/archive_writer.h"
#include "authoring/cursor_writer.h"
#include "authoring/hit_map_writer.h"
#include "authoring/script.h"
#include "authoring/sprite_writer.h"
#include "fuzz/loose_source.h"
#include "fuzz/target.h"
#include "platform/ini_file.h"
#include "platform/input_latch.h"
#include "resources/archive_directory.h"
#include "resources/snr_buffer.h"
#include "services/gallery.h"
#include "services/game_state.h"
#include "services/input.h"
#include "support/pictures.h"
#include "support/simulated_clock.h"

namespace velmira::fuzz {
namespace {

using namespace authoring;

// Reads each named member in two ways, whole and through a window, and expects the same from both.
// The names come from reading the directory a second time, straight from the file; entries without
// a name are passed over, since members are looked up by name.
void ReadArchive(ByteView input) {
    static const TempFolder kFolder;
    kFolder.Write("PACKED", input);
    CFileJoin source;
    if (!source.Initialize(kFolder.Root(), "PACKED", ".DAT")) return;

    CFile file;
    Expect(file.Open(kFolder / "PACKED"), "an archive that opens as a source opens as a file");
    for (const ArchiveEntry& entry : ReadArchiveDirectory(file)) {
        if (!entry.name) continue;
        const std::optional<Bytes> member = source.ReadMember(*entry.name);
        const std::optional<FileWindow> window = source.OpenWindow(*entry.name);
        Expect(member.has_value() == window.has_value(), "a member opens in both ways or in none");
        if (!member) continue;
        // The buffer has one byte too many on purpose: for a member of 3 bytes the window is asked
        // for 4 and must give 3, so one that runs on into the next member is noticed.
        Bytes streamed(member->size() + 1);
        streamed.resize(window->ReadAt(0, streamed));
        Expect(streamed == *member, "a member's stream holds the member and no more");
    }
}

std::vector<Bytes> ArchiveSeeds() {
    // The members include an empty one and one whose name isn't ASCII, and all three kinds of
    // archive hold the same set.
    const std::vector<Member> members = {
        {"A.DAT", {1, 2, 3}}, {"empty.ogg", {}}, {"表示.ZGD", Bytes(40, 7)}};
    return {WriteArchive(ArchiveKind::Sm2mpx, members), WriteArchive(ArchiveKind::ZgcFile, members),
            WriteArchive(ArchiveKind::Fjsys, members)};
}

const Target kArchive("archive", Target::Input::File, ReadArchive, ArchiveSeeds);

// Without this the decoder would refuse every changed chunk unread.
Bytes WithPngChecksums(ByteView input) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
    constexpr size_t kWord = 4;
    Bytes file(input.begin(), input.end());
    // The picture may lie anywhere in the sprite file, so its signature is searched for; a file
    // without one is returned unchanged.
    const size_t start = AsText(input).find(kSignature);
    if (start == std::string_view::npos) return file;

    // A chunk is a length, a type, the data and a checksum. Without data that makes three words,
    // the least that must be left for another round.
    for (size_t at = start + kSignature.size(); at + 3 * kWord <= file.size();) {
        // The length is stored with its high byte first, but U32 reads the low byte first, hence
        // the swap. The checksum covers type and data: a length of 13 gives 17 bytes to check.
        const size_t checked = kWord + __builtin_bswap32(ByteReader(input.subspan(at)).U32());
        const size_t end = at + kWord + checked;
        // A chunk that claims more than the file holds ends the repair, and the rest stays as it
        // was.
        if (end + kWord > file.size()) break;
        const uLong sum = crc32(0, &file[at + kWord], checked);
        // The checksum also goes in with its high byte first: 0x12345678 becomes 12 34 56 78.
        for (size_t i = 0; i < kWord; ++i)
            file[end + i] = static_cast<uint8_t>(sum >> (24 - 8 * i));
        at = end + kWord;
    }
    return file;
}

// Clearing such a picture takes as long as thousands of other runs. Still larger ones are refused.
bool ClaimsHugePicture(ByteView file) {
    if (file.size() < sprite_format::kCodingOffset) return false;
    ByteReader in(file.subspan(sprite_format::kSizeOffset));
    // Two sides of 65535 give 4294836225, too much for an int, so the product is made in 64 bits.
    const int64_t pixels = int64_t{in.U16()} * in.U16();
    // A picture of 512 by 512 is still decoded, while one of 513 by 512 is skipped.
    return pixels > 512 * 512 && pixels <= 8192 * 8192;
}

// Nothing drawn is compared with anything; the run only has to get through decoding and drawing
// whatever the input holds.
void DrawSprite(ByteView input) {
    constexpr int kMaxElementsDrawn = 8;
    if (ClaimsHugePicture(input)) return;
    CDIBSprite sprite;
    if (!sprite.Decode(WithPngChecksums(input))) return;

    CDIBImage target;
    target.Create(24, 24);
    // The file chooses the number of elements, so the limit keeps one input from taking up a run
    // with drawing.
    for (int element = 0; element < std::min(sprite.ElementCount(), kMaxElementsDrawn); ++element) {
        sprite.BltBlend(target, sprite.SetVertex(element, -2, 3, 0xFFFFFFFF));
        // At 30 by 20 this doesn't fit the target of 24 by 24, so the drawing has to be clipped.
        // Even and odd elements take different values of the last argument of StretchBltBlend.
        const Quad stretched = sprite.SetStretchVertex(element, 1, -1, 30, 20, 0x80FFFFFF);
        sprite.StretchBltBlend(target, stretched, element % 2 == 0);
    }
}

std::vector<Bytes> SpriteSeeds() {
    const SpriteElement elements[] = {{0, 0, 4, 4}, {2, 3, 7, 2, {5, 6}}};
    std::vector<Bytes> seeds;
    // Three pictures in each of three codings make nine seeds; only the noise picture comes with a
    // list of elements.
    for (const SpriteCoding coding : {SpriteCoding::None, SpriteCoding::Sgd, SpriteCoding::Png}) {
        seeds.push_back(WriteSprite(NoisePicture(9, 5, 1)->View(), coding, elements));
        seeds.push_back(WriteSprite(CoordinatePicture(8, 8)->View(), coding));
        seeds.push_back(WriteSprite(SolidPicture(12, 3, 0x80402010)->View(), coding));
    }
    return seeds;
}

const Target kSprite("sprite", Target::Input::File, DrawSprite, SpriteSeeds);

constexpr size_t kHitMapHeadSize = 64;

// A hit map is too large to mutate whole, so the input takes the place of a sound one's first
// bytes. The field that gives the file's size, which the engine ignores, cuts it short.
void ReadHitMap(ByteView input) {
    static const Bytes kSound = HitMapWriter().Write();
    Bytes file = kSound;
    // Input beyond the length of the sound map is left out, and a short input leaves the rest of
    // the map intact.
    std::copy_n(input.begin(), std::min(input.size(), file.size()), file.begin());
    // The minimum lets the field shorten the file but never lengthen it: a field of 100 leaves 100
    // bytes, and one larger than the file leaves it whole.
    file.resize(std::min<size_t>(ByteReader(ByteView(file).subspan(2)).U32(), file.size()));

    SimulatedClock clock;
    InputLatch keys;
    CInput reader(clock);
    Expect(reader.Initialize(keys, SourceWith("MAP.BMP", file)), "the input starts");
    const bool readable = reader.ReadHitMap("MAP.BMP");
    // The bottom right corner has a hit number exactly when the read succeeded. That rules out
    // both accepting a map that is too small and keeping part of a refused one.
    Expect(
        readable == (reader.GetHitMapNo("MAP.BMP", kScreenWidth - 1, kScreenHeight - 1) != kNoHit),
        "a map that was read covers the screen");
}

// Both formats share this target, and the first two bytes decide which reader gets the input.
void ReadCursorOrHitMap(ByteView input) {
    if (AsText(input).starts_with("BM")) return ReadHitMap(input);
    const std::optional<CursorAnimation> cursor = DecodeCursor(input);
    if (!cursor) return;
    for (const CursorImage& frame : cursor->frames) {
        const auto [width, height] = frame.size;
        Expect(std::ssize(frame.pixels) == width * height, "a cursor has all its pixels");
        Expect(Rect{0, 0, width, height}.Contains(frame.hotSpot), "the hot spot is on the cursor");
    }
    for (const CursorTimeline::Step& step : cursor->timeline.steps()) {
        // Steps refer to frames by index, so an index past the end would make a later drawing read
        // outside the list.
        Expect(step.frame < cursor->frames.size(), "each step shows a frame");
    }
    // The time asked for depends on the input's length, 62 bytes giving 62000, so inputs reach
    // different places in the timeline. Only the call matters, not its result.
    cursor->timeline.At(static_cast<uint32_t>(input.size()) * 1000);
}

std::vector<Bytes> CursorAndHitMapSeeds() {
    const Bytes opaque = WriteCursor({{3, 2}, {1, 1}, std::vector<uint32_t>(6, 0xFF804020)});
    const Bytes clear = WriteCursor({{8, 8}, {0, 7}, std::vector<uint32_t>(64, 0)});
    // The animated seed goes through two frames in three steps, and one of its rates is zero.
    std::vector<Bytes> seeds{
        opaque, clear,
        WriteAnimatedCursor(
            {.frames = {opaque, clear}, .sequence = {1, 0, 1}, .rates = {1, 2, 0}})};
    for (const auto order : {HitMapWriter::RowOrder::BottomUp, HitMapWriter::RowOrder::TopDown}) {
        // The head is enough for a seed, because ReadHitMap lays it over a sound map that supplies
        // the rest.
        seeds.emplace_back(HitMapWriter().Write(order)).resize(kHitMapHeadSize);
    }
    return seeds;
}

const Target kCursorAndHitMap("cursor_and_hit_map", Target::Input::File, ReadCursorOrHitMap,
                              CursorAndHitMapSeeds);

// The container that scenarios, setup files and the gallery's lists share, byte by byte.
void ReadCompiledFile(ByteView input) {
    // With these values an expression in the input can divide by zero, or divide INT32_MIN by -1,
    // whose result doesn't fit. The last string has the greatest length that leaves room in a name
    // for its closing zero.
    static const std::vector<int> kNumbers{0, -1, INT32_MIN, INT32_MAX};
    static const std::vector<std::string> kStrings{"", "&", std::string(kNameSize - 1, 'x')};
    CFileJoin& source = SourceWith("CGLIST.ZSD", input);
    CSnrBuffer reader(source);
    reader.SetValList(kNumbers);
    reader.SetStrList(kStrings);
    if (!reader.Read("CGLIST")) return;

    for (; !reader.IsFinish(); reader.NextCommand()) {
        int count = 0;
        // A parameter without bytes marks the end of the command's list, so the count is made by
        // walking and then compared with the one the command states.
        for (SnrParam param = reader.GetParam(); !param.bytes.empty();
             param = reader.NextParam(param), ++count) {
            // Each parameter is evaluated both as a number and as a string, whichever kind it
            // really is.
            reader.GetValueParam(param);
            reader.GetStringParam(param);
        }
        Expect(count == reader.GetNumParam(), "a command has the parameters that it counts");
    }
    int number = 0;
    std::string text;
    for (int place = 0; place < 3; ++place) {
        // The file may or may not have these labels and load points, so either result is accepted
        // and dropped.
        std::ignore = reader.JumpToLabel(place);
        reader.GetSetupParam(0, 1, number, text);
        std::ignore = reader.JumpToLoadPoint(snr::kLoadPointTable, place);
    }
    Gallery gallery;
    // The same bytes are tried as both lists. "B" is in both lists of the records seed, so there
    // the flags have an entry to find.
    gallery.ReadCGList(source);
    gallery.SetCGFlag("B");
    gallery.ReadSceneList(SourceWith("SCENELIST.ZSD", input));
    gallery.SetSceneFlag("B");
}

std::vector<Bytes> CompiledFileSeeds() {
    Script story;
    // One expression brings in all five arithmetic operators, with variables as divisors.
    story.Label("top").LoadPoint(0).Set(1, (Var(2) + 3) * Var(3) / Var(1) % 5 - 1);
    story.Say(Text("A & ") + StringVar{1}).Add(Command::SUBTITLE, StringVar{2}).Jump("top");
    Script records;
    records.Setup(0, 1, 5, "text").ListPicture(0, {"A", "B"}).ListScene(1, "B");
    // The story is given both plain and scrambled, so changes start from either form.
    return {story.Compile(), story.CompileScrambled(), records.Compile()};
}

const Target kCompiledFile("compiled_file", Target::Input::File, ReadCompiledFile,
                           CompiledFileSeeds);

// The lengths of the longest start and the longest end that the two texts share.
std::pair<size_t, size_t> SharedEnds(std::string_view a, std::string_view b) {
    // Each end is measured by itself, up to the length of the shorter text, so the two may
    // overlap: "aa" and "aaa" give 2 and 2.
    const size_t most = std::min(a.size(), b.size());
    size_t start = 0;
    while (start < most && a[start] == b[start]) ++start;
    size_t end = 0;
    while (end < most && a[a.size() - 1 - end] == b[b.size() - 1 - end]) ++end;
    return {start, end};
}

// Whether `now` is `was` with `removed`, at one place, replaced by `added`.
bool OneStretchReplaced(std::string_view was, std::string_view now, std::string_view removed,
                        std::string_view added) {
    // The removed text must come from the old one, or this subtraction would wrap.
    const size_t kept = was.size() - removed.size();
    if (now.size() - added.size() != kept) return false;
    const auto [start, end] = SharedEnds(was, now);
    // A place fits if all before it is in the shared start and all after it in the shared end. For
    // "k=1;" turned into "k=0;", 3 bytes are kept, the start is 2 and the end 1, so only place 2
    // is tried. The minimums keep the bounds within the kept bytes when the ends overlap.
    for (size_t at = kept - std::min(end, kept); at <= std::min(start, kept); ++at) {
        if (was.substr(at, removed.size()) == removed && now.substr(at, added.size()) == added) {
            return true;
        }
    }
    return false;
}

// Novel.ini is shared with other programs: whatever it holds, a save keeps every byte that isn't
// one of the values set, and a value set is read back.
void EditIni(ByteView input) {
    static const std::pair<std::string_view, std::string_view> kKeys[] = {
        {"System", "NoneEffect"},
        {"System", "FrameSpeed"},
        {"System", "SystemSE"},
        {"MainWindow", "Pos"},
        {"MainWindow", "DebugWndAttach"}};
    static const TempFolder kFolder;
    const Path path = kFolder / "Novel.ini";
    kFolder.Write("Novel.ini", input);
    IniFile ini(path);
    Expect(ini.Save(), "a file that was read whole is saved");
    const std::string was(AsText(input));
    Expect(kFolder.ReadText("Novel.ini") == was, "a save with nothing set gives back the bytes");

    // The input's length picks the key, so a given input tests the same one each time: 7 bytes
    // pick number 2, SystemSE.
    const auto& [section, key] = kKeys[input.size() % std::size(kKeys)];
    const std::optional<std::string> old = ini.Get(section, key);
    // The new value always differs from the old one, so the file has to change; a missing value
    // becomes "1".
    const std::string value = old == "1" ? "0" : "1";
    ini.Set(section, key, value);
    Expect(ini.Save(), "a file that was read whole is saved again");
    const std::string now = kFolder.ReadText("Novel.ini");

    // A second IniFile reads the saved file, so the checks compare what is on disk with what the
    // first one holds in memory.
    const IniFile reread(path);
    Expect(reread.Get(section, key) == value, "a value set is read back");
    for (const auto& [otherSection, otherKey] : kKeys) {
        if (otherSection == section && otherKey == key) continue;
        Expect(reread.Get(otherSection, otherKey) == ini.Get(otherSection, otherKey),
               "setting one value leaves the others");
    }
    if (old) {
        // The value is replaced where it stood, so the bytes around it, such as spaces, quotes and
        // comments, must be the same as before.
        Expect(OneStretchReplaced(was, now, *old, value), "a value set changes only its bytes");
    } else {
        const auto [start, end] = SharedEnds(was, now);
        // If the shared start and end together cover the old text, the new one is the old with
        // something inserted. Adding "k=1\n" to "[A]\n" gives a start of 4 and an end of 1, enough
        // for the 4 old bytes.
        Expect(now.size() > was.size() && start + end >= was.size(),
               "a missing value only adds bytes");
        Expect(now.find(fmt::format("{}={}", key, value)) != std::string::npos,
               "a missing value gets a line of its own");
    }
}

std::vector<Bytes> IniSeeds() {
    using namespace std::string_view_literals;
    // The seeds mix line endings, repeat a key, and write a section's name in two cases; some stop
    // without a line end. One value holds a zero byte, which the sv suffix keeps, where a plain C
    // string would end.
    const std::string_view files[] = {
        "; before\r\n\r\n[System]\r\n; between\r\nempty=\r\na line without equals\r\n"
        "FrameSpeed=1\r\nOther=\x95\x5C\r\nFrameSpeed=2\r\n\r\n[MainWindow]\r\nPos = \"1,2\" \r\n"
        "[system]\r\nSystemSE=3\r\n; after"sv,
        "[System]\nUnrelated=42\nFrameSpeed\n[Other]\nNote=a\0b\n\n[MainWindow]\nDebugWndAttach"sv,
        "[MainWindow]"sv,
        "[Other]\nX=1\n[MainWindow\r"sv,
    };
    std::vector<Bytes> seeds;
    for (const std::string_view file : files) {
        const ByteView bytes = AsBytes(file);
        seeds.emplace_back(bytes.begin(), bytes.end());
    }
    return seeds;
}

const Target kIni("ini", Target::Input::File, EditIni, IniSeeds);

}  // namespace
}  // namespace velmira::fuzz
