/*
 * Writes the text of a language key into the `Text` on the same object. The start, each language
 * change and a new key all go through `Localize`, which looks the key up and hands the result to
 * `SetTextValue` for capitals, line breaks and the marker colour. Without a `Text` on the object
 * nothing is written.
 */
#include "ui/localization/UILocalization.h"

#include "engine/scene/Describer.h"
#include "engine/text/Text.h"
#include "ui/localization/LocalizationService.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

constexpr Color kMarkerColor{1, 0, 0};

/// Of the game's scripts only Latin has capitals. Size tags and the backslash-n mark must keep working.
std::string UpperCased(std::string text) {
    bool inTag = false;
    char previous = 0;
    for (char& c : text) {
        if (c == '<' || c == '>') inTag = c == '<';
        // A letter after a backslash stays small, so "a\n<size=20>b" becomes "A\n<size=20>B" with
        // both the mark and the tag intact.
        if (!inTag && previous != '\\' && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        previous = c;
    }
    return text;
}

}  // namespace

TUMBRA_COMPONENT(UILocalization);

void UILocalization::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("key", &UILocalization::key_).Field("ForceUpperCase", &UILocalization::ForceUpperCase);
}

void UILocalization::OnStart() {
    LocalizationService::Instance().OnChangeLocalization.Subscribe(*this, [this] { Localize(); });
    Localize();
}

void UILocalization::SetKey(std::string key) {
    key_ = std::move(key);
    Localize();
}

void UILocalization::Localize() {
    const Handle<Text> output = Owner().Find<Text>();
    if (output) SetTextValue(LocalizationService::Instance().GetTextByKeyWithUITextComponent(key_, *output));
}

void UILocalization::SetTextValue(std::string text) {
    const Handle<Text> output = Owner().Find<Text>();
    if (!output) return;
    // Capitals come first and line breaks second, which is why `UpperCased` still meets the
    // backslash-n mark and has to spare it.
    output->text = ParceText(ForceUpperCase ? UpperCased(std::move(text)) : text);
    if (output->text == LocalizationService::kEmptyMarker ||
        output->text == LocalizationService::MissingMarker(key_)) {
        output->color = kMarkerColor;
    }
}

std::string UILocalization::ParceText(std::string_view text) {
    return WithLineBreaks(text);
}

bool UILocalization::IsHasOutputHelper() const {
    return static_cast<bool>(Owner().Find<Text>());
}

}  // namespace tumbra
