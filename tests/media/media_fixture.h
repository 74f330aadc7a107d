#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "authoring/archive_writer.h"
#include "media/sound_device.h"
#include "resources/file_join.h"
#include "support/simulated_audio.h"
#include "support/temp_folder.h"

namespace velmira {

// The amplitude at which a tone of half full scale is heard through a volume table entry.
inline double HalfScaleAt(int attenuation) {
    return 0.5 * std::pow(10, attenuation / 2000.0);
}

// A sound device that is pulled by hand, and a data source to play from.
class MediaFixture : public testing::Test {
protected:
    static constexpr int kStep = 20;

    MediaFixture() {
        std::filesystem::create_directory(mFolder / "LOOSE");
        EXPECT_TRUE(mSource.Initialize(mFolder.Root(), "LOOSE", ".OGG"));
        EXPECT_TRUE(mDevice.Initialize(mAudio));
    }

    void Add(const std::string& name, ByteView file) { mFolder.Write("LOOSE/" + name, file); }

    void UseArchive(const std::vector<authoring::Member>& members) {
        mFolder.Write("PACKED", WriteArchive(authoring::ArchiveKind::Fjsys, members));
        ASSERT_TRUE(mSource.Initialize(mFolder.Root(), "PACKED", ".OGG"));
    }

    // Runs the player's frames for a while and returns what was heard.
    template <typename Player>
    std::vector<int16_t> Listen(Player& player, int ms) {
        std::vector<int16_t> heard;
        for (int time = 0; time < ms; time += kStep) {
            player.Move(kStep);
            const std::vector<int16_t> frame = mAudio.Pull(kStep);
            heard.insert(heard.end(), frame.begin(), frame.end());
        }
        return heard;
    }

    // Runs frames until the player has stopped, and returns how long that took.
    template <typename Player>
    int TimeToStop(Player& player) {
        constexpr int kPatience = 60000;
        int time = 0;
        for (player.Move(kStep); player.IsPlaying() && time < kPatience; player.Move(kStep)) {
            mAudio.Pull(kStep);
            time += kStep;
        }
        return time;
    }

    TempFolder mFolder;
    CFileJoin mSource;
    SimulatedAudio mAudio;
    CDSound mDevice;
};

}  // namespace velmira
