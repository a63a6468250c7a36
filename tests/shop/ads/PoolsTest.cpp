// Needs no engine, so that tumbra-thread-tests can run it under ThreadSanitizer at little cost.

#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Registry.h"
#include "platform/EventThread.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/TemporaryFolder.h"
#include "platform/fake/Fakes.h"
#include "platform/sandbox/Presenter.h"
#include "platform/sandbox/Sandbox.h"
#include "platform/sandbox/SandboxAds.h"
#include "shop/ads/mediation/Kov_Mediation.h"
#include "shop/ads/mediation/Kov_MediationWrapper.h"

namespace tumbra {
namespace {

using namespace std::chrono_literals;
using platform::AdEvent;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Wrapper = Kov_MediationWrapper;
using Events = std::vector<AdEvent>;

/// Reports what the test tells it to. `answer` may do so as soon as the advert is asked to load or show.
class ScriptedAd final : public platform::BannerView, public std::enable_shared_from_this<ScriptedAd> {
public:
    using Answer = std::function<void(std::shared_ptr<ScriptedAd>, Events)>;

    // A size makes this a banner; without one it is a full-screen advert, which Show treats
    // differently.
    ScriptedAd(Answer answer, std::optional<BannerSize> bannerSize)
        : size(bannerSize), answer_(std::move(answer)) {}

    void Report(const Events& events) {
        for (const AdEvent event : events) {
            // Set before the listener runs, so that a listener asking IsLoaded gets the new state.
            if (event == AdEvent::Loaded) loaded_ = true;
            std::unique_lock lock(lock_);
            // The listener is copied under the lock and called without it. It may load, show or
            // replace the listener from inside the call, and would then wait forever for a lock
            // its own thread holds. It is read again for each event, because the one before may
            // have changed it.
            const platform::AdListener listener = listener_;
            lock.unlock();
            if (listener) listener(event, "");
        }
    }

    void SetListener(platform::AdListener listener) override {
        const std::scoped_lock lock(lock_);
        listener_ = std::move(listener);
    }
    void Load() override {
        // With an answer set, Loaded may arrive before this call returns; without one the test
        // reports by hand. shared_from_this requires that a shared_ptr owns the advert, which
        // Create sees to.
        if (answer_) answer_(shared_from_this(), {AdEvent::Loaded});
    }
    bool IsLoaded() const override { return loaded_; }
    void Show() override {
        visible = true;
        // Full-screen adverts pay out and close by themselves, interstitials included; a banner
        // just stays visible.
        if (answer_ && !size) answer_(shared_from_this(), {AdEvent::EarnedReward, AdEvent::Closed});
    }
    void Destroy() override { visible = false; }
    void Hide() override { visible = false; }
    void SetPosition(BannerPosition to) override { position = to; }
    void SetPosition(int, int) override {}
    float WidthInPixels() const override { return 0; }
    float HeightInPixels() const override { return 0; }

    const std::optional<BannerSize> size;
    // Atomic, since the pools may show or move an advert from whichever thread reports an event,
    // while others read it.
    std::atomic<bool> visible = false;
    std::atomic<BannerPosition> position = BannerPosition::Center;

private:
    const Answer answer_;
    std::atomic<bool> loaded_ = false;
    std::mutex lock_;
    platform::AdListener listener_;
};

class ScriptedNetwork final : public platform::FirstAdNetwork {
public:
    void SetPauseAppUnderAds(bool) override {}
    void Initialize(const std::string&) override {}
    void SetAdapterConsent(bool) override {}
    std::shared_ptr<platform::BannerView> CreateBanner(const std::string&, BannerSize size) override {
        return Create(size);
    }
    std::shared_ptr<platform::NetworkAd> CreateInterstitial(const std::string&) override {
        // No size, hence a full-screen advert.
        return Create({});
    }
    std::shared_ptr<platform::NetworkAd> CreateRewarded(const std::string&) override { return Create({}); }

    // Each advert copies this when it is created, so it must be set before the pools start.
    ScriptedAd::Answer answer;
    // Keeps every advert alive, even those a pool has dropped, so that tests can go on reporting
    // events for them and looking at them.
    std::vector<std::shared_ptr<ScriptedAd>> ads;

private:
    std::shared_ptr<ScriptedAd> Create(std::optional<BannerSize> size) {
        // A pool may order its next advert from inside a listener, and so from several threads at
        // once.
        const std::scoped_lock lock(lock_);
        return ads.emplace_back(std::make_shared<ScriptedAd>(answer, size));
    }

    std::mutex lock_;
};

class PoolsTest : public ::testing::Test {
public:
    PoolsTest(const PoolsTest&) = delete;
    PoolsTest& operator=(const PoolsTest&) = delete;
    // Fails a test during which something was logged as a failure, even if its own checks passed.
    // The count is compared with the one at the start, so earlier tests do not matter.
    ~PoolsTest() override { EXPECT_EQ(Log::FailureCount(), failuresBefore_); }

protected:
    static constexpr int kCapacity = 3;

    PoolsTest() {
        registry.Lend<platform::Clock>(clock);
        registry.Lend<platform::FirstAdNetwork>(network);
        // Called for its effect alone: the queue exists, made on the test's own thread, before
        // another thread can post to it.
        registry.Get<MainThread>();
    }

    static void StartPools() {
        Wrapper::SetUp({.loading_banner_Enable = true,
                        .banner_Enable = true,
                        .inter_Enable = true,
                        .reward_Enable = true,
                        .inter_caches = kCapacity,
                        .reward_caches = kCapacity});
    }
    // Callbacks to the game wait in this queue, so `heard` stays as it is until a test runs it.
    static void RunQueue() { Single<MainThread>().RunPosted(); }
    void ShowReward() { Wrapper::ShowReward(Note("close"), Note("reward"), Note("failed")); }
    // `heard` has no lock. That is enough because the actions run on the test's thread only.
    Wrapper::Action Note(std::string what) {
        return [this, what = std::move(what)] { heard.push_back(what); };
    }
    // There must be at least one advert, and no other thread may be creating one, since the list
    // is read without its lock.
    ScriptedAd& Newest() { return *network.ads.back(); }

    /// Uses every pool from the main thread while the network reports, and counts how the videos end.
    void ExpectEveryVideoToEndOnce(const std::function<void()>& frame) {
        constexpr int kVideos = 150;
        const auto count = [this](const char* what) { return std::ranges::count(heard, what); };
        // A lost callback would keep the loop waiting forever; the deadline turns that into a
        // failed test.
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        for (int shown = 0, round = 0; count("reward") < kVideos; ++round) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            // The next video waits until the last one has paid out, so at most one is open at a
            // time and each callback can be matched to it.
            if (shown == count("reward") && Wrapper::isRewardReady()) {
                ShowReward();
                ++shown;
            }
            if (Wrapper::isInterReady()) Wrapper::ShowInterstitial({});
            // Changes the banner's size every round and destroys it in every third, so that its
            // pools are rebuilt again and again while events come in.
            Wrapper::ShowBanner(BannerPosition::Top,
                                round % 2 != 0 ? platform::kSmartBanner : platform::kStandardBanner);
            round % 3 != 0 ? Wrapper::HideBanner() : Wrapper::DestroyBanner();
            frame();
            RunQueue();
            // The close is handed on before the reward, so it may be ahead but never behind.
            ASSERT_GE(count("close"), count("reward"));
            std::this_thread::yield();
        }
        // The loop ends at 150 rewards. As many closes and no failure mean that each video ended
        // exactly once.
        EXPECT_EQ(count("close"), kVideos);
        EXPECT_EQ(count("failed"), 0);
    }

    platform::FakeClock clock;
    ScriptedNetwork network;
    Registry registry;
    std::vector<std::string> heard;

private:
    int failuresBefore_ = Log::FailureCount();
};

TEST_F(PoolsTest, WithoutPoolsNothingLoadsOrShows) {
    EXPECT_FALSE(Wrapper::isInterReady());
    Wrapper::ShowBanner(BannerPosition::Top, {});
    // Without a pool this callback is dropped, while the rewarded video answers with its failure
    // callback.
    Wrapper::ShowInterstitial(Note("close"));
    ShowReward();
    RunQueue();
    EXPECT_THAT(network.ads, IsEmpty());
    EXPECT_THAT(heard, ElementsAre("failed"));
}

TEST_F(PoolsTest, APoolFillsOneAtATimeAndRefillsAfterAShow) {
    StartPools();
    // The question itself starts the filling: StartPools has ordered nothing yet, and exactly one
    // advert is loading afterwards.
    EXPECT_FALSE(Wrapper::isInterReady());
    for (int loading = 1; loading <= kCapacity; ++loading) {
        ASSERT_EQ(network.ads.size(), loading);
        // Only a finished load makes the pool order the next one, up to three.
        Newest().Report({AdEvent::Loaded});
    }
    EXPECT_EQ(network.ads.size(), kCapacity);

    Wrapper::ShowInterstitial(Note("close"));
    EXPECT_TRUE(network.ads[0]->visible) << "the oldest goes first";
    // The close orders a fourth advert at once, on the reporting thread. An interstitial has no
    // use for the reward event, which must leave no trace in `heard`.
    network.ads[0]->Report({AdEvent::EarnedReward, AdEvent::Closed});
    EXPECT_EQ(network.ads.size(), kCapacity + 1);
    EXPECT_THAT(heard, IsEmpty()) << "only the main thread may run it";
    RunQueue();
    EXPECT_THAT(heard, ElementsAre("close"));
}

TEST_F(PoolsTest, AFetchReplacesOnlyWhatHasExpired) {
    using enum Kov_Vendor::AdType;
    // An advert still loading is given up after ten minutes and a loaded one after an hour, both
    // limits included, as the pairs 1 ms apart show. A failed one is replaced at once. Banners do
    // not age, even while loading.
    const struct {
        Kov_Vendor::AdType type;
        Events events;
        std::chrono::milliseconds age;
        bool expired;
    } cases[] = {
        {Interstitial, {}, 10min - 1ms, false},
        {Interstitial, {}, 10min, true},
        {Interstitial, {AdEvent::Loaded}, 1h - 1ms, false},
        {Interstitial, {AdEvent::Loaded}, 1h, true},
        {RewardedVideo, {AdEvent::Loaded}, 1h, true},
        {RewardedVideo, {AdEvent::FailedToLoad}, 0ms, true},
        {Banner, {}, 5h, false},
        {Banner, {AdEvent::Loaded}, 5h, false},
        {Banner, {AdEvent::FailedToLoad}, 0ms, true},
    };
    for (const auto& test : cases) {
        network.ads.clear();
        // With room for one advert, the second fetch can only order another if the first has been
        // given up.
        Kov_Mediation pool(1);
        pool.setVendor({"unit", test.type});
        pool.fetch(nullptr);
        Newest().Report(test.events);
        clock.Advance(test.age);
        pool.fetch(nullptr);
        EXPECT_EQ(network.ads.size(), test.expired ? 2 : 1) << "case " << &test - cases;
    }
}

TEST_F(PoolsTest, ARewardIsHandedOnOnceAndOnlyAfterTheClose) {
    using enum AdEvent;
    // The reward is held back until the close. A second reward event adds nothing, although a
    // second close is passed on again, and a reward that comes after the close is lost.
    const std::pair<Events, std::vector<std::string>> cases[] = {
        {{EarnedReward}, {}},
        {{EarnedReward, Closed}, {"close", "reward"}},
        {{EarnedReward, EarnedReward, Closed, Closed}, {"close", "reward", "close"}},
        {{Closed, EarnedReward}, {"close"}},
        {{FailedToShow}, {"failed"}},
    };
    Wrapper::SetUp({.reward_Enable = true});
    for (const auto& [events, expected] : cases) {
        heard.clear();
        // Each case needs a video of its own, as the one before may have been left open or failed.
        Wrapper::LoadReward(true);
        ScriptedAd& video = Newest();
        video.Report({Loaded});
        ShowReward();
        video.Report(events);
        RunQueue();
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(PoolsTest, ABannerIsSeenOnlyWhileItIsWanted) {
    StartPools();
    Wrapper::ShowBanner(BannerPosition::Top, {});
    Wrapper::ShowBanner(BannerPosition::Top, {});
    Wrapper::HideBanner();
    // Two calls for the same banner share one advert. It is hidden while still loading, so
    // finishing the load must not make it appear.
    ASSERT_EQ(network.ads.size(), 1);
    ScriptedAd& standard = Newest();
    standard.Report({AdEvent::Loaded});
    EXPECT_FALSE(standard.visible);

    standard.Report({AdEvent::Loaded});  // A refresh, for which the pool has nothing to give.
    // The advert is already loaded, so it is moved and shown at once, and no new one is ordered.
    Wrapper::ShowBanner(BannerPosition::TopLeft, {});
    EXPECT_TRUE(standard.visible);
    EXPECT_EQ(standard.position, BannerPosition::TopLeft);

    // Another size needs another advert, and the old banner must disappear.
    Wrapper::ShowBanner(BannerPosition::BottomRight, platform::kSmartBanner);
    ScriptedAd& smart = Newest();
    smart.Report({AdEvent::Loaded});
    EXPECT_FALSE(standard.visible);
    EXPECT_TRUE(smart.visible);
    EXPECT_EQ(smart.position, BannerPosition::BottomRight);

    Wrapper::DestroyBanner();
    // Destroying the banner has already ordered a successor, with the standard size and the bottom
    // position and not those of the last call. It must stay hidden. `smart` can still be read,
    // since the network keeps it.
    Newest().Report({AdEvent::Loaded});
    EXPECT_FALSE(smart.visible || Newest().visible);
    EXPECT_EQ(Newest().size, platform::kStandardBanner);
    EXPECT_EQ(Newest().position, BannerPosition::Bottom);

    // After this event Newest() is a different advert, the replacement, and the next two lines
    // mean that one.
    Newest().Report({AdEvent::Closed});
    Newest().Report({AdEvent::Loaded});
    EXPECT_TRUE(Newest().visible) << "one that is closed before its first show is replaced by one that shows";
}

TEST_F(PoolsTest, ANetworkMayAnswerInsideTheCall) {
    // Loaded arrives while the pool is still inside Load, and the close while it is inside Show. A
    // pool that held a plain mutex during those calls would lock itself out.
    network.answer = [](const std::shared_ptr<ScriptedAd>& ad, const Events& events) { ad->Report(events); };
    StartPools();
    ExpectEveryVideoToEndOnce([] {});
}

TEST_F(PoolsTest, EventsMayComeFromSeveralThreads) {
    std::array<platform::EventThread, 4> threads;
    std::atomic<std::size_t> turn = 0;
    std::atomic<int> underWay = 0;
    network.answer = [&](const std::shared_ptr<ScriptedAd>& ad, const Events& events) {
        ++underWay;
        // Takes the threads in turn, so the load and the show of one advert may be reported by
        // different threads, while the events of one call stay together and in order. The task
        // holds its own pointer to the advert.
        threads[turn++ % threads.size()].Post([&underWay, ad, events] {
            ad->Report(events);
            --underWay;
        });
    };
    StartPools();
    ExpectEveryVideoToEndOnce([] {});
    // The tasks refer to `underWay`, which is destroyed before the threads are, so none may still
    // be running when the test returns.
    while (underWay > 0) {
        std::this_thread::yield();
    }
}

TEST_F(PoolsTest, TheSandboxNetworkMayReportFromItsOwnThread) {
    struct PatientViewer final : platform::Presenter {
        // Answers at once as if the whole time had passed, so every video counts as watched.
        void Present(Card, std::function<void(std::string_view)> onAnswer) override { onAnswer(kElapsed); }
        void ShowBanner(int, const Banner&) override {}
        void HideBanner(int) override {}
        Pixel PixelSizeOf(BannerSize) const override { return {}; }
    } viewer;
    const platform::TemporaryFolder folder;
    platform::DiskFiles files(folder.Path());
    const platform::FakeDevice device;
    platform::Sandbox sandbox(files, clock, device);
    platform::SandboxFirstAds first(sandbox, viewer);
    // Takes the place of the scripted network, and so has to come before the pools start.
    registry.Lend<platform::FirstAdNetwork>(first);
    first.UseOwnThread(true);
    StartPools();
    ExpectEveryVideoToEndOnce([&] {
        // The sandbox's time moves only when it is told to. Each round moves it on and runs the
        // answers that have fallen due.
        for (const auto& answer : sandbox.Advance(1)) {
            answer();
        }
    });
    // Goes back to reporting without the extra thread while the sandbox and the viewer still
    // exist.
    first.UseOwnThread(false);
}

}  // namespace
}  // namespace tumbra
