// VELMIRA_KILLS sets the number of kills, and VELMIRA_SEED where writes are cut off.

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/resource.h>

#include <csignal>
#include <random>

#include "game/confirm_screen.h"
#include "game/title_screen.h"
#include "play/real/sample_player.h"
#include "play/sample_title.h"

namespace velmira {
namespace {

// The kernel does the killing, from within the system call in question, so that no kill can miss
// the save however busy the machine is.
struct Moment {
    const char* name;
    // The first such event in the save folder kills. Without any, a limit on file sizes does.
    uint32_t events;
};

constexpr Moment kMoments[] = {
    {"on creating a file", IN_CREATE | IN_MODIFY},
    {"partway through the data", 0},
    {"on changing a file", IN_MODIFY},
    {"on closing a written file", IN_CLOSE_WRITE},
    {"on renaming a file", IN_MOVED_TO},
};

class KilledWhileSaving : public testing::Test, public SamplePlayer {
protected:
    // A file, what makes the story write it, and its contents before and after.
    struct Victim {
        const char* name;
        std::function<void()> save;
        Bytes before;
        Bytes after;
    };

    // Every round starts from the same files and loads the first message from slot 1. The quick
    // save holds the second message, which the configuration doesn't know as read.
    void SetUp() override {
        ASSERT_TRUE(
            ReplaceFile(InstallFolder() / "Novel.ini", AsBytes("[System]\nNoneEffect=1\n")));
        Start();
        SkipOpening();
        Click(TitleButton(CDIBTitleScreen::Start));
        AwaitClickWait();
        mConfig.before = Read(mConfig.name);
        Write("GAME01.SAV", SaveAndRead(mSlot));
        AwaitClickWait();
        ReadOn();
        mSlot.before = SaveAndRead(mSlot);

        for (Victim* victim : {&mSlot, &mConfig}) {
            StartRound();
            victim->after = SaveAndRead(*victim);
        }
    }

    // What a killed save left lying about stays where it is.
    void StartRound() {
        Process().Stop(SIGKILL);
        AwaitExit();
        for (const Victim* victim : {&mSlot, &mConfig}) Write(victim->name, victim->before);
        Start();
        SkipOpening();
        Click(TitleButton(CDIBTitleScreen::Load));
        Click(SlotButton(1));
        Click(ConfirmButton(CDIBConfScreen::Yes));
        AwaitClickWait();
    }

    void KillAtEvent(const Victim& victim, uint32_t events) {
        const Descriptor watch(inotify_init1(IN_CLOEXEC), "inotify");
        Checked(fcntl(watch.Number(), F_SETOWN, Process().Id()), "owner");
        Checked(fcntl(watch.Number(), F_SETSIG, SIGKILL), "signal");
        Checked(fcntl(watch.Number(), F_SETFL, O_ASYNC), "signalling");
        Checked(inotify_add_watch(watch.Number(), SaveFolder().c_str(), events), "watch");
        victim.save();
        EXPECT_EQ(AwaitExit(), ChildProcess::kKilledBy + SIGKILL);
    }

    void KillAtByte(const Victim& victim, rlim_t size) {
        const rlimit noCore{0, 0};
        const rlimit shortFiles{size, size};
        Checked(prlimit(Process().Id(), RLIMIT_CORE, &noCore, nullptr), "core limit");
        Checked(prlimit(Process().Id(), RLIMIT_FSIZE, &shortFiles, nullptr), "size limit");
        victim.save();
        EXPECT_EQ(AwaitExit(), ChildProcess::kKilledBy + SIGXFSZ);
    }

    Bytes Read(const char* name) const {
        return ReadWholeFile(SaveFolder() / name).value_or(Bytes());
    }

    Victim mSlot{"GAME00.SAV", [this] { Click(WindowButton(MesWndSetup::QuickSave)); }};
    // It is written at each message's load point.
    Victim mConfig{"CONFIG.SAV", [this] { Press(Key::Enter); }};

private:
    Path SaveFolder() const { return InstallFolder() / "SAVE"; }

    void Write(const char* name, ByteView bytes) const {
        CFile file;
        ASSERT_TRUE(file.Open(SaveFolder() / name, CFile::Mode::Create) && file.Write(bytes));
    }

    Bytes SaveAndRead(const Victim& victim) {
        const Bytes old = Read(victim.name);
        victim.save();
        Await(victim.name, [&] { return Read(victim.name) != old; });
        AwaitClickWait();
        return Read(victim.name);
    }
};

TEST_F(KilledWhileSaving, LeavesTheOldFileOrTheNewOne) {
    const int64_t kills = NumberFromEnvironment("VELMIRA_KILLS", std::size(kMoments));
    std::mt19937 dice(NumberFromEnvironment("VELMIRA_SEED", 1));
    int newFiles = 0;
    for (int64_t round = 0; round < kills; ++round) {
        const Victim& victim = round % 2 ? mConfig : mSlot;
        const Victim& bystander = round % 2 ? mSlot : mConfig;
        // Their number is odd, so each moment comes to both files.
        const Moment& moment = kMoments[round % std::size(kMoments)];
        SCOPED_TRACE(fmt::format("round {}: {}, killed {}", round, victim.name, moment.name));

        StartRound();
        if (moment.events != 0) {
            KillAtEvent(victim, moment.events);
        } else {
            KillAtByte(victim, 1 + dice() % (victim.after.size() - 1));
        }
        const Bytes left = Read(victim.name);
        ASSERT_TRUE(left == victim.before || left == victim.after) << left.size() << " bytes";
        ASSERT_TRUE(Read(bystander.name) == bystander.before);
        newFiles += left == victim.after;
    }
    fmt::print("{} kills inside a save: {} left the old file and {} the new\n", kills,
               kills - newFiles, newFiles);
}

}  // namespace
}  // namespace velmira
