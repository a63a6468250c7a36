/*
 * Passes commands to the driver and steps frames for the tests, and reduces lists of screen
 * elements to one string each.
 */
#include "tests/support/GameTest.h"

namespace tumbra {
namespace {

std::vector<std::string> Column(const std::vector<ScreenElement>& elements,
                                std::string ScreenElement::*field) {
    std::vector<std::string> values;
    values.reserve(elements.size());
    for (const ScreenElement& element : elements) {
        values.push_back(element.*field);
    }
    return values;
}

}  // namespace

std::string GameTest::Do(std::string_view command) {
    std::string answer = driver.Execute(command);
    // A refusal is recorded but does not stop the test, so the caller still gets the answer.
    EXPECT_TRUE(answer.starts_with(R"({"ok":true)")) << command << " answered " << answer;
    return answer;
}

bool GameTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // Checks before each frame and once after the last: two frames allow three checks, and a
    // condition that already holds runs none.
    for (int framesLeft = HeadlessHost::FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        driver.Step();
    }
    return true;
}

std::vector<std::string> GameTest::Texts() {
    return Column(VisibleTexts(), &ScreenElement::text);
}

std::vector<std::string> GameTest::Buttons() {
    return Column(ReachableButtons(), &ScreenElement::name);
}

}  // namespace tumbra
