#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace tumbra {

/// Keeps the `Text` of its object on one key of the language table, from its start on.
class UILocalization : public Component {
public:
    static void Describe(Describer& type);

    const std::string& Key() const { return key_; }
    void SetKey(std::string key);

    void Localize();
    /// The marker of an empty or unknown key turns the text red for good.
    void SetTextValue(std::string text);
    static std::string ParceText(std::string_view text);
    bool IsHasOutputHelper() const;

    bool ForceUpperCase = false;

private:
    void OnStart() override;

    std::string key_;
};

}  // namespace tumbra
