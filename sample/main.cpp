#include <cstdio>
#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "sample/install_folder.h"

int main(int argc, char** argv) {
    using namespace velmira::sample;
    if (argc != 2) {
        fmt::print(stderr, "usage: make_sample_title FOLDER\n");
        return EXIT_FAILURE;
    }
    try {
        InstallFolder folder;
        for (const auto add : {AddMovies, AddMusic, AddPictures, AddProps, AddTitleScreen, AddMenus,
                               AddExtras, AddMessageWindow, AddSoundEffects, AddStory, AddTour}) {
            folder.Start([&folder, add] { add(folder); });
        }
        folder.Write(argv[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "make_sample_title: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
