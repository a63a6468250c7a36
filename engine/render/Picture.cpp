/*
 * Hands out light handles to art: loads of one path share one source, and with it the parsed size
 * and the levels on the atlas, while each bitmap gets a source of its own.
 */
#include "engine/render/Picture.h"

#include "engine/base/Registry.h"
#include "engine/base/Strings.h"
#include "engine/render/PictureSource.h"

namespace tumbra {
namespace {

struct LoadedArt {
    StringMap<std::shared_ptr<PictureSource>> byPath;
};

}  // namespace

Picture Picture::Load(std::string_view path) {
    auto& loaded = Single<LoadedArt>().byPath;
    auto entry = loaded.find(path);
    if (entry == loaded.end()) {
        // The source is built before the entry, so a path that throws leaves nothing behind and is
        // tried afresh next time.
        entry = loaded.emplace(path, std::make_shared<PictureSource>(std::string(path))).first;
    }
    Picture picture;
    picture.source_ = entry->second;
    return picture;
}

Picture Picture::FromBitmap(platform::Bitmap bitmap) {
    Picture picture;
    if (!bitmap.pixels.empty()) picture.source_ = std::make_shared<PictureSource>(std::move(bitmap));
    return picture;
}

std::string_view Picture::Name() const {
    if (!source_) return {};
    const std::string_view path = source_->Path();
    // Without a slash, `npos + 1` wraps to 0 and the whole path is kept.
    return path.substr(path.rfind('/') + 1);
}

Vec2 Picture::Size() const {
    return source_ ? source_->Size() : Vec2(0);
}

void ParseField(std::string_view text, const FieldContext& /*context*/, Picture& value) {
    value = text.empty() ? Picture() : Picture::Load(text);
}

}  // namespace tumbra
