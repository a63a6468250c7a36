// The wrapper as a component. The rest of it needs no scene: WrapperPools.cpp and WrapperBanners.cpp.

#include "shop/ads/mediation/Kov_MediationWrapper.h"

#include "engine/base/Registry.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Survivor.h"
#include "platform/Configuration.h"

namespace tumbra {
namespace {

/// A pool without an ad unit is left out.
Kov_Params ConfiguredParams(const platform::Configuration& configuration) {
    Kov_Params params{.Ads_App_ID = configuration.Get("ads1.app")};
    // For the pool "banner" this reads "ads1.banner.unit" and "ads1.banner.caches". The capacity
    // is parsed even when the unit is empty, and std::stoi throws on text that does not begin with
    // a number, so a pool that is switched off needs a number there as well.
    const auto read = [&](std::string_view pool, std::string& id, bool& enabled, int& caches) {
        id = configuration.Get(fmt::format("ads1.{}.unit", pool));
        enabled = !id.empty();
        caches = std::stoi(configuration.Get(fmt::format("ads1.{}.caches", pool)));
    };
    read(Kov_MediationWrapper::kLoadingBanner, params.Loading_Banner_ID, params.loading_banner_Enable,
         params.loading_banner_caches);
    read(Kov_MediationWrapper::kBanner, params.Banner_ID, params.banner_Enable, params.banner_caches);
    read(Kov_MediationWrapper::kInter, params.Inter_ID, params.inter_Enable, params.inter_caches);
    read(Kov_MediationWrapper::kReward, params.Reward_ID, params.reward_Enable, params.reward_caches);
    return params;
}

}  // namespace

TUMBRA_COMPONENT(Kov_MediationWrapper);

Handle<Kov_MediationWrapper> Kov_MediationWrapper::Instance() {
    return Survivor<Kov_MediationWrapper>::Get();
}

void Kov_MediationWrapper::OnCreate() {
    Survivor<Kov_MediationWrapper>::Claim(*this);
}

void Kov_MediationWrapper::OnStart() {
    const Kov_Params params = ConfiguredParams(Service<platform::Configuration>());
    // Without an app id the network is not started from here and no pool is made, so the wrapper's
    // later calls find nothing to work on and do nothing.
    if (!params.Ads_App_ID.empty()) SetUp(params);
}

}  // namespace tumbra
