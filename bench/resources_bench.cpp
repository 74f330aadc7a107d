/*
 * Checks that opening a resource takes about as long when its folder or archive holds very many
 * members as when it holds few. Each ratio sets the same number of opens among 50,000 members
 * against those among 50. An Opener writes its members to a temporary folder and opens the source
 * while the job is being prepared, so only the opens are timed.
 */
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "authoring/archive_writer.h"
#include "base/text.h"
#include "bench/ratio.h"
#include "resources/file_join.h"
#include "support/temp_folder.h"

namespace velmira::bench {
namespace {

constexpr int kFew = 50;
constexpr int kMany = 50'000;
// Work that grew in step with the number of members would give a ratio near 50,000 / 50 = 1,000.
constexpr double kBar = 3;
constexpr int kOpensPerRun = 100;

enum class Storage { Folder, Archive };
enum class Spelling { AsStored, OtherCase };

// Opens one member after another in shuffled order, so that a large source doesn't get away with
// keeping a few of them in the processor's cache.
class Opener {
public:
    Opener(Storage storage, Spelling spelling, int count) {
        std::vector<authoring::Member> members;
        for (int member = 0; member < count; ++member) {
            const std::string name = fmt::format("V{:05}", member);
            members.push_back({name + ".OGG"});
            mNames.push_back(spelling == Spelling::AsStored ? name : FoldCase(name));
        }
        // A default-constructed generator has a fixed seed, so every run opens the members in the
        // same order.
        std::ranges::shuffle(mNames, std::mt19937());

        if (storage == Storage::Archive) {
            mFolder.Write("VOICE", WriteArchive(authoring::ArchiveKind::Fjsys, members));
        } else {
            for (const auto& [name, contents] : members) mFolder.Write("VOICE/" + name, contents);
        }
        if (!mSource.Initialize(mFolder.Root(), "VOICE", ".OGG")) {
            throw std::runtime_error("cannot open the source");
        }
        // A folder is listed once, when a name is first not found as it is spelled.
        OpenNext();
    }

    void OpenNext() {
        // The index wraps round, so among 50 members a run of 100 opens takes each one twice.
        const std::string& name = mNames[mOpened++ % mNames.size()];
        if (!mSource.Open(name)) throw std::runtime_error("cannot open " + name);
    }

private:
    // Declared before the source so that the files outlive it: members are destroyed in reverse
    // order.
    TempFolder mFolder;
    CFileJoin mSource;
    std::vector<std::string> mNames;
    size_t mOpened = 0;
};

Ratio ManyAgainstFew(std::string_view source, Storage storage, Spelling spelling) {
    const auto among = [&](int count) {
        return Job{fmt::format("{} opens among {}: {}", kOpensPerRun, count, source), [=] {
                       return [opener = std::make_shared<Opener>(storage, spelling, count)] {
                           for (int open = 0; open < kOpensPerRun; ++open) opener->OpenNext();
                       };
                   }};
    };
    return {among(kMany), among(kFew), kBar};
}

const Ratio kRatios[] = {
    ManyAgainstFew("folder", Storage::Folder, Spelling::AsStored),
    ManyAgainstFew("folder, other case", Storage::Folder, Spelling::OtherCase),
    ManyAgainstFew("archive", Storage::Archive, Spelling::AsStored),
};

}  // namespace
}  // namespace velmira::bench
