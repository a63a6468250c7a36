/*
 * Fills a run's registry with sandbox implementations of the outside services, all built round one
 * shared Sandbox. The order matters: the presenter comes before the ads, store and login that show
 * things through it, and the login before the backend that takes it. Answers that the services owe
 * are handed out by a task on the main thread that posts itself again each time it runs.
 */
#include "app/Services.h"

#include "app/sandbox/CanvasPresenter.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Registry.h"
#include "platform/Clock.h"
#include "platform/Configuration.h"
#include "platform/Files.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/sandbox/Sandbox.h"
#include "platform/sandbox/SandboxAds.h"
#include "platform/sandbox/SandboxBackend.h"
#include "platform/sandbox/SandboxDevice.h"
#include "platform/sandbox/SandboxEvents.h"
#include "platform/sandbox/SandboxNotifications.h"
#include "platform/sandbox/SandboxPeople.h"
#include "platform/sandbox/SandboxRemoteSettings.h"
#include "platform/sandbox/SandboxSocialLogin.h"
#include "platform/sandbox/SandboxStore.h"
#include "platform/sandbox/SandboxWeb.h"

namespace tumbra {
namespace {

using namespace platform;

/// The game asks for the interface; stand-ins and tests may also ask for the implementation.
template <class Interface, class Implementation, class... Args>
Implementation& Provide(Registry& registry, Args&&... args) {
    // The object is registered under its own type and then lent under the interface, so both
    // lookups reach the same instance.
    Implementation& service = registry.Provide(std::make_shared<Implementation>(std::forward<Args>(args)...));
    registry.Lend<Interface>(service);
    return service;
}

/// Hands out the sandbox's due answers at the start of every frame.
void DeliverAnswers(Sandbox& sandbox) {
    MainThread::Post([&sandbox] {
        // The next round is posted before any answer runs, so the chain goes on whatever the
        // answers do.
        DeliverAnswers(sandbox);
        for (const Sandbox::Answer& answer : sandbox.Advance(Time::RealDelta())) {
            // Each answer is guarded by itself, so that a failing one does not hold back those
            // after it.
            Guarded("a service's answer", answer);
        }
    });
}

}  // namespace

void ProvideServices(Registry& registry) {
    // A missing configuration resource is read as empty text.
    const Configuration& configuration = registry.Provide(
        std::make_shared<Configuration>(Service<Resources>().Read(Configuration::kResource).value_or("")));

    // Fetched before SandboxDevice is lent under the same interface below. Both the sandbox and
    // SandboxDevice need the host's device, and a later lookup could find the replacement.
    Device& device = Service<Device>();
    Sandbox& sandbox =
        registry.Provide(std::make_shared<Sandbox>(Service<Files>(), Service<Clock>(), device));
    DeliverAnswers(sandbox);

    Provide<Device, SandboxDevice>(registry, sandbox, device);
    Provide<Haptics, SandboxHaptics>(registry, sandbox);
    Provide<SignIn, SandboxSignIn>(registry, sandbox);
    Provide<Notifications, SandboxNotifications>(registry, sandbox, Service<Clock>());

    Provide<Analytics, SandboxAnalytics>(registry, sandbox);
    Provide<Metrics, SandboxMetrics>(registry, sandbox);
    Provide<MilestoneAnalytics, SandboxMilestones>(registry, sandbox);
    Provide<Attribution, SandboxAttribution>(registry, sandbox);
    // Kept because the social login further down works with this same instance.
    const AppEvents& socialLibrary = Provide<AppEvents, SandboxAppEvents>(registry, sandbox);
    Provide<RemoteSettings, SandboxRemoteSettings>(registry, sandbox);

    Presenter& presenter = Provide<Presenter, CanvasPresenter>(registry);
    Provide<FirstAdNetwork, SandboxFirstAds>(registry, sandbox, presenter);
    Provide<SecondAdNetwork, SandboxSecondAds>(registry, sandbox, presenter);
    Provide<ThirdAdNetwork, SandboxThirdAds>(registry, sandbox, presenter);
    Provide<Store, SandboxStore>(registry, sandbox, presenter, Service<Clock>());

    const SocialLogin& network = Provide<SocialLogin, SandboxSocialLogin>(registry, sandbox, presenter,
                                                                          socialLibrary, Service<Clock>());
    Provide<GameBackend, SandboxBackend>(registry, sandbox, network);

    SandboxWeb& web = Provide<Web, SandboxWeb>(registry, sandbox);
    // Echoes the request: the reply is the body that was sent.
    web.Serve(configuration.Get("sync.test"), [](std::string_view, const std::string& body) { return body; });
    // The path selects the portrait. The resources and the renderer are looked up at each request,
    // not captured here.
    web.Serve(configuration.Get("social.pictures"), [](std::string_view path, const std::string&) {
        return DrawPortrait(path, Service<Resources>(), Service<Renderer>());
    });
}

// Looks the service up by its implementation type, so ProvideServices must have run first.
ServiceThreads::ServiceThreads() {
    Service<SandboxFirstAds>().UseOwnThread(true);
}

// Needs the registry still in place, which is why this object has to end before the run.
ServiceThreads::~ServiceThreads() {
    Service<SandboxFirstAds>().UseOwnThread(false);
}

}  // namespace tumbra
