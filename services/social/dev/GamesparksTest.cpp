// A developer's button that tries the login and the backend without the game: `--dev --scene SocialTest`.

#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/scene/Describer.h"
#include "platform/GameBackend.h"
#include "services/social/SocialLibrary.h"

namespace tumbra {
namespace {

// Takes the login's answer and connects to the backend. The token decides; the result only
// supplies the reason for the log when there is none. The friends permission is not checked.
void ConnectBackend(const platform::LoginResult& result) {
    const auto token = Service<platform::SocialLogin>().CurrentToken();
    if (!token)
        return Log::Warning("The test login failed: {}", result.cancelled ? "cancelled" : result.error);
    Service<platform::GameBackend>().Connect({.accessToken = token->text, .switchToExistingPlayer = true},
                                             [](const std::string& errors) {
                                                 // An empty text is the backend's sign of success.
                                                 if (errors.empty())
                                                     return Log::Info("The test connection works");
                                                 Log::Warning("The test connection failed: {}", errors);
                                             });
}

}  // namespace

// Runs library start, login and backend connection one after the other from a single button, with
// the outcome only in the log.
class GamesparksTest : public Component {
public:
    static void Describe(Describer& type) {
        Component::Describe(type);
        type.Message("Connect_Clicked", &GamesparksTest::Connect_Clicked);
    }

    static void Connect_Clicked() {
        // Kept as a function because it runs either at once or after the library's start.
        const auto logIn = [] { LogInWithReadPermissions(ConnectBackend); };
        // The check has to come first, as StartSocialLibrary drops its callback when the library
        // is ready. It also reports the activation itself, so the report below serves only the
        // other path.
        if (!IsSocialLibraryReady()) return StartSocialLibrary(logIn);
        ReportAppActivation();
        logIn();
    }
};

TUMBRA_COMPONENT(GamesparksTest);

}  // namespace tumbra
