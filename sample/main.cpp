/*
 * Builds the sample title in the folder named on the command line, with one job for each group of
 * files, and turns any standard exception into a message and a failing exit code.
 */
#include <cstdlib>
#include <exception>

#include "base/diagnostic.h"
#include "sample/install_folder.h"

int main(int argc, char** argv) {
    using namespace velmira::sample;
    if (argc != 2) {
        velmira::PrintDiagnostic("usage: make_sample_title FOLDER");
        return EXIT_FAILURE;
    }
    try {
        InstallFolder folder;
        for (const auto add : {AddMovies, AddMusic, AddPictures, AddProps, AddTitleScreen, AddMenus,
                               AddExtras, AddMessageWindow, AddSoundEffects, AddStory, AddTour}) {
            // The loop variable is copied because it ends with each turn, before the job may have
            // run.
            folder.Start([&folder, add] { add(folder); });
        }
        folder.Write(argv[1]);
    } catch (const std::exception& error) {
        velmira::PrintDiagnostic(error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
