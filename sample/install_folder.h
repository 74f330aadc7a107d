#pragma once

#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "authoring/pcm.h"
#include "authoring/script.h"
#include "base/bytes.h"
#include "graphics/sprite_format.h"
#include "platform/files.h"
#include "resources/file_join.h"
#include "sample/art/canvas.h"

namespace velmira::sample {

// Collects the title's files from any number of threads and writes the six data sources.
class InstallFolder {
public:
    // Runs a job on a thread of its own. Jobs may add files and start further jobs.
    void Start(std::function<void()> job);

    // A name without an extension is given its source's. Throws if the name is taken.
    void Add(DataSource source, const std::string& name, Bytes contents);
    void AddSprite(const std::string& name, const Canvas& picture,
                   SpriteCoding coding = SpriteCoding::Png);
    // A sprite with one element for each picture. The first lies at the sprite's origin.
    void AddSheet(const std::string& name, const std::vector<Canvas>& pictures);
    void AddScript(const std::string& name, const authoring::Script& script);
    void AddSound(DataSource source, const std::string& name, const authoring::Pcm& sound);

    // Waits for the jobs and passes on what they threw. Only the data sources are replaced.
    void Write(const Path& folder);

private:
    void WaitForJobs();

    std::mutex mMutex;
    std::map<DataSource, std::map<std::string, Bytes>> mFiles;
    std::vector<std::future<void>> mJobs;
};

// Everything that makes up the title.
void AddPictures(InstallFolder& folder);
void AddProps(InstallFolder& folder);
void AddTitleScreen(InstallFolder& folder);
void AddMenus(InstallFolder& folder);
void AddExtras(InstallFolder& folder);
void AddMessageWindow(InstallFolder& folder);
void AddMusic(InstallFolder& folder);
void AddSoundEffects(InstallFolder& folder);
void AddMovies(InstallFolder& folder);
void AddStory(InstallFolder& folder);
void AddTour(InstallFolder& folder);

}  // namespace velmira::sample
