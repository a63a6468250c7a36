#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Math.h"

namespace tumbra {

class FieldContext;
class PictureSource;

namespace platform {
struct Bitmap;
}

/// A piece of art, cheap to copy: the resource "Art/<path>.svg", or pixels made at run time.
class Picture {
public:
    Picture() = default;

    /// Throws `DataError` when there is no such resource.
    static Picture Load(std::string_view path);
    /// No picture for an empty bitmap.
    static Picture FromBitmap(platform::Bitmap bitmap);

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Picture&) const = default;

    /// The last part of the path: "bg_1" for "backdrops/bg_1". Empty for no picture.
    std::string_view Name() const;
    /// The natural size, in canvas units.
    Vec2 Size() const;
    PictureSource& Source() const { return *source_; }

private:
    std::shared_ptr<PictureSource> source_;
};

void ParseField(std::string_view text, const FieldContext& context, Picture& value);

}  // namespace tumbra
