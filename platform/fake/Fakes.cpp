/*
 * Records which clips were started, by bare name, instead of playing them.
 */
#include "platform/fake/Fakes.h"

#include <filesystem>

namespace tumbra::platform {
namespace {

// For example, "audio/click.ogg" becomes "click".
std::string ClipName(const std::string& file) {
    return std::filesystem::path(file).stem().string();
}

}  // namespace

void RecordingAudio::PlayEffect(const std::string& file, bool loop) {
    effects.push_back(ClipName(file));
    if (loop) loops.push_back(effects.back());
}

void RecordingAudio::PlayMusic(const std::string& file) {
    music = ClipName(file);
}

}  // namespace tumbra::platform
