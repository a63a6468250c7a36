#pragma once

#include <memory>
#include <string>

namespace tumbra {

/// How every layer of the mediation hears an advert's events. They come on the network's thread.
class Kov_AdBehaviour {
public:
    using Ptr = std::shared_ptr<Kov_AdBehaviour>;

    enum class ErrorForm { General, LoadFailure, AdError };

    virtual ~Kov_AdBehaviour() = default;

    virtual void onAdClosed() {}
    virtual void onAdError(ErrorForm /*form*/, const std::string& /*message*/) {}
    virtual void onAdLeftApplication() {}
    virtual void onAdOpened() {}
    virtual void onAdLoaded() {}
    virtual void onAdClicked() {}
    virtual void onAdImpression() {}
    virtual void onRewarded() {}
    virtual void onVideoStarted() {}
    virtual void onVideoCompleted() {}
};

/// Passes every event on to an inner callback, which may be none.
class AdRelay : public Kov_AdBehaviour {
public:
    explicit AdRelay(Ptr inner) : inner_(inner ? std::move(inner) : std::make_shared<Kov_AdBehaviour>()) {}

    void onAdClosed() override { inner_->onAdClosed(); }
    void onAdError(ErrorForm form, const std::string& message) override { inner_->onAdError(form, message); }
    void onAdLeftApplication() override { inner_->onAdLeftApplication(); }
    void onAdOpened() override { inner_->onAdOpened(); }
    void onAdLoaded() override { inner_->onAdLoaded(); }
    void onAdClicked() override { inner_->onAdClicked(); }
    void onAdImpression() override { inner_->onAdImpression(); }
    void onRewarded() override { inner_->onRewarded(); }
    void onVideoStarted() override { inner_->onVideoStarted(); }
    void onVideoCompleted() override { inner_->onVideoCompleted(); }

private:
    Ptr inner_;
};

}  // namespace tumbra
