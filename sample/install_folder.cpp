/*
 * Gathers finished files in memory, sorted by data source and name, and writes them out in one go
 * at the end. The Add functions encode on the calling thread and take the lock only to store the
 * result, so jobs can encode side by side. Write first waits for the jobs, then packs each source
 * into an archive or a folder of loose files.
 */
#include "sample/install_folder.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <stdexcept>

#include "authoring/archive_writer.h"
#include "authoring/ogg_writer.h"
#include "authoring/sprite_writer.h"

namespace velmira::sample {
namespace {

using authoring::ArchiveKind;

// Indexed by DataSource. A source without an archive kind is a folder of loose files.
constexpr std::array<std::optional<ArchiveKind>, kDataSources.size()> kArchiveKinds{
    std::nullopt,        ArchiveKind::Fjsys,  ArchiveKind::ZgcFile,
    ArchiveKind::Sm2mpx, ArchiveKind::Sm2mpx, ArchiveKind::ZgcFile};

void Store(const Path& path, ByteView bytes) {
    if (!ReplaceFile(path, bytes)) throw std::runtime_error("cannot write " + path.string());
}

Bytes Encode(const Canvas& picture, SpriteCoding coding, std::span<const SpriteElement> elements) {
    const std::vector<uint32_t> pixels = picture.Pixels();
    return authoring::WriteSprite({pixels, {picture.width(), picture.height()}}, coding, elements);
}

}  // namespace

void InstallFolder::Start(std::function<void()> job) {
    const std::lock_guard lock(mMutex);
    // The future has to be kept: one that comes from std::async waits for its thread when it is
    // destroyed, so dropping it here would run the jobs one after another.
    mJobs.push_back(std::async(std::launch::async, std::move(job)));
}

void InstallFolder::Add(DataSource source, const std::string& name, Bytes contents) {
    std::string fullName = name;
    if (name.find('.') == std::string::npos) {
        fullName += kDataSources[static_cast<size_t>(source)].defaultExtension;
    }
    // The extension is added before the lookup, so a bare name and the same name with the default
    // extension count as one file. When a name is taken, emplace leaves the first file in place.
    const std::lock_guard lock(mMutex);
    if (!mFiles[source].emplace(fullName, std::move(contents)).second) {
        throw std::invalid_argument(fullName + " is made twice");
    }
}

void InstallFolder::AddSprite(const std::string& name, const Canvas& picture, SpriteCoding coding) {
    Add(DataSource::Sprites, name, Encode(picture, coding, {}));
}

void InstallFolder::AddSheet(const std::string& name, const std::vector<Canvas>& pictures) {
    // The gap keeps a stretched element from sampling its neighbours.
    constexpr int kGap = 2;
    std::vector<SpriteElement> elements;
    Point next;
    Size size;
    for (const Canvas& picture : pictures) {
        // Starts a new row below everything placed so far, unless the row is still empty: a
        // picture wider than the screen stays where it is. Two pictures of 100 by 40 stand at x 0
        // and 102, and a row after them starts at y 42.
        if (next.x > 0 && next.x + picture.width() > kScreenWidth) next = {0, size.height + kGap};
        elements.push_back({static_cast<uint16_t>(next.x), static_cast<uint16_t>(next.y),
                            static_cast<uint16_t>(picture.width()),
                            static_cast<uint16_t>(picture.height())});
        size = {std::max(size.width, next.x + picture.width()),
                std::max(size.height, next.y + picture.height())};
        next.x += picture.width() + kGap;
    }
    Canvas sheet(size.width, size.height);
    for (size_t i = 0; i < pictures.size(); ++i) {
        sheet.Draw(pictures[i], {1.0 * elements[i].x, 1.0 * elements[i].y});
    }
    Add(DataSource::Sprites, name, Encode(sheet, SpriteCoding::Sgd, elements));
}

void InstallFolder::AddScript(const std::string& name, const authoring::Script& script) {
    Add(DataSource::Scenarios, name, script.Compile());
}

void InstallFolder::AddSound(DataSource source, const std::string& name,
                             const authoring::Pcm& sound) {
    Add(source, name, authoring::WriteOgg(sound));
}

void InstallFolder::Write(const Path& folder) {
    // A job's failure is thrown from here, before anything has been written.
    WaitForJobs();
    std::filesystem::create_directories(folder);
    for (auto& [source, files] : mFiles) {
        const auto index = static_cast<size_t>(source);
        const Path path = folder / kDataSources[index].name;
        if (const std::optional<ArchiveKind> kind = kArchiveKinds[index]) {
            std::vector<authoring::Member> members;
            // Members follow the map's order, so the archive does not depend on which job finished
            // first. Their contents are moved out, so Write is for one use at the end.
            for (auto& [name, contents] : files) members.push_back({name, std::move(contents)});
            Store(path, authoring::WriteArchive(*kind, members));
        } else {
            std::filesystem::create_directories(path);
            for (const auto& [name, contents] : files) Store(path / name, contents);
        }
    }
}

void InstallFolder::WaitForJobs() {
    std::exception_ptr failure;
    // The lock covers the look at the list but not the wait, since a running job needs it to add
    // files or start more jobs. A job lists its further jobs before it ends, so an empty list
    // means that all are done.
    for (std::unique_lock lock(mMutex); !mJobs.empty(); lock.lock()) {
        std::future<void> job = std::move(mJobs.back());
        mJobs.pop_back();
        lock.unlock();
        try {
            job.get();
        } catch (...) {
            // Keeps waiting after a failure, because the other jobs still use this object. If
            // several fail, the last one caught is passed on.
            failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace velmira::sample
