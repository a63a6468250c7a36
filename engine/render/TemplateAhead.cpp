#include "engine/render/TemplateAhead.h"

#include <utility>

#include "engine/base/Registry.h"
#include "engine/render/Graphic.h"
#include "engine/render/RasterBatch.h"
#include "engine/scene/Object.h"

namespace tumbra {
namespace {

/// What the template leaves switched off stays so when the copy is switched on, and shows nothing then.
void DrawTreeAhead(const Object& object, DrawList& list) {
    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->IsEnabled()) graphic->DrawAhead(list);
    }
    for (const auto& child : object.Children()) {
        if (child->IsActive()) DrawTreeAhead(*child, list);
    }
}

/// A copy that lasts while its drawing ahead is gathered.
class PassingCopy {
public:
    PassingCopy(const Template& source, const Placement& placement) : copy_(Instantiate(source, placement)) {}
    PassingCopy(const PassingCopy&) = delete;
    PassingCopy& operator=(const PassingCopy&) = delete;
    ~PassingCopy() { copy_.DestroyNow(); }

    Object& Get() const { return copy_; }

private:
    Object& copy_;
};

}  // namespace

void MakeAhead(Lifetime owner, const Template& source, const Placement& placement,
               std::function<void(Object&)> prepare) {
    Placement inactive = placement;
    inactive.active = false;
    Single<RasterBatch>().DrawAhead(owner, [source, inactive, prepare = std::move(prepare)](DrawList& list) {
        const PassingCopy copy(source, inactive);
        if (prepare) prepare(copy.Get());
        DrawTreeAhead(copy.Get(), list);
    });
}

}  // namespace tumbra
