/*
 * Renders the chosen clips, writes an Ogg file for each into a folder, and prints its length and
 * loudness. The selection is complete before the first file is written, so an unknown name leaves
 * the folder untouched.
 */
#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "tools/synth/Clip.h"
#include "tools/synth/Mastering.h"
#include "tools/synth/OggWriter.h"

namespace tumbra::synth {
namespace {

/// The clips of these names, or all of them when there is no name.
std::vector<Clip> Select(const std::vector<std::string>& names) {
    std::vector<Clip> all;
    for (const auto& group : {InterfaceClips(), BoardClips(), BoosterClips(), MusicClips()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    if (names.empty()) return all;

    // Clips come in the order of the names given, and a name given twice is rendered twice.
    std::vector<Clip> selected;
    for (const std::string& name : names) {
        const auto clip = std::ranges::find(all, name, &Clip::name);
        if (clip == all.end()) throw std::invalid_argument("no clip is named " + name);
        selected.push_back(*clip);
    }
    return selected;
}

void Write(const std::vector<Clip>& clips, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const Clip& clip : clips) {
        const Channels sound = Master(clip);
        WriteOgg(folder / (clip.name + ".ogg"), sound);
        std::printf("%-20s %6.2f s %6.1f dB\n", clip.name.c_str(), Seconds(sound.front().size()),
                    Loudness(sound));
    }
}

}  // namespace
}  // namespace tumbra::synth

int main(int argc, char** argv) {
    // A leading dash is taken for an option, not a folder, and gets the usage text with status 2;
    // failures while working return 1.
    if (argc < 2 || argv[1][0] == '-') {
        std::fputs("usage: tumbra-synth FOLDER [CLIP...]\n", stderr);
        return 2;
    }
    try {
        // With a folder alone the list of names is empty, which selects every clip.
        tumbra::synth::Write(tumbra::synth::Select({argv + 2, argv + argc}), argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tumbra-synth: %s\n", error.what());
        return 1;
    }
}
