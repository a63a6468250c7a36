#include "engine/Run.h"
#include "platform/RemoteSettings.h"
#include "platform/Web.h"
#include "tests/support/SandboxTest.h"

namespace tumbra {
namespace {

using SandboxServicesTest = SandboxTest;

TEST_F(SandboxServicesTest, TheOnlineSwitchCutsTheConnectionAcrossRelaunches) {
    EXPECT_TRUE(App::IsOnline());
    Sandbox().Set("online", "false");
    Relaunch();
    EXPECT_FALSE(App::IsOnline());

    const auto reply = Service<platform::Web>().Post("http://localhost:8080/test", "text/plain", "hello");
    Wait(1);
    // Being offline still completes the request, with an error text, so a caller does not wait for
    // ever.
    EXPECT_TRUE(reply->isDone);
    EXPECT_NE(reply->error, "");
    // A line break in the value could pass for a second setting, so it is refused.
    EXPECT_THROW(Sandbox().Set("a", "1\nonline = true"), std::invalid_argument);
}

TEST_F(SandboxServicesTest, AnswersComeInOrderOfTimeAndOneFailureCostsNoOther) {
    std::string order;
    Sandbox().Later(0.5, [&] { order += 'c'; });
    Sandbox().Later(0, [] { throw std::runtime_error("broken listener"); });
    Sandbox().Later(0, [&] {
        order += 'a';
        // Queued from inside an answer, this one has to wait for a later step: the first Step
        // gives only "a".
        Sandbox().Later(0, [&] { order += 'b'; });
    });
    ExpectFailures(1);
    EXPECT_EQ(order, "");
    Step();
    EXPECT_EQ(order, "a");
    // Answers keep coming with game time stopped: 0.4 seconds bring "ab", and 0.6 in total pass
    // the 0.5 of the last.
    Time::SetScale(0);
    Wait(0.4);
    EXPECT_EQ(order, "ab");
    Wait(0.2);
    EXPECT_EQ(order, "abc");
}

TEST_F(SandboxServicesTest, AJournalKeepsItsNewestWholeLines) {
    for (int i = 0; i < 300; ++i) {
        // The byte that is not valid UTF-8 and the line break test that each entry still ends up
        // as one readable line.
        Sandbox().Record("test", std::to_string(i), {}, {{"filler", std::string(1000, 'x') + "\xff\n"}});
    }
    EXPECT_LE(Sandbox().Load("test.jsonl").size(), platform::Sandbox::kJournalLimit);
    const std::vector<std::string> events = JournalEvents("test");
    EXPECT_GT(events.size(), 100u);
    EXPECT_EQ(events.back(), "299");
}

TEST_F(SandboxServicesTest, RemoteSettingsArriveOnlyWithAFetchThatGetsThrough) {
    auto& remote = Service<platform::RemoteSettings>();
    Sandbox().Set("remote.TIME", "5");
    // The failing fetch goes first, while no fetched value exists yet, so GetInt returns the given
    // default of 60.
    for (const bool fails : {true, false}) {
        Sandbox().Set("remote.fail", fails ? "true" : "false");
        int seen = 0;
        remote.Fetch([&] { seen = remote.GetInt("TIME", 60); });
        Wait(1);
        EXPECT_EQ(seen, fails ? 60 : 5);
    }
}

}  // namespace
}  // namespace tumbra
