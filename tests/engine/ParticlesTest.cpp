/*
 * Builds emitters from their fields, lets time pass and compares the number of living particles.
 * Lifetimes are chosen to outlast the wait wherever the number emitted is what counts.
 */
#include "engine/Run.h"
#include "engine/particles/Particles.h"
#include "tests/support/EngineTest.h"

namespace tumbra {
namespace {

class ParticlesTest : public EngineTest {
protected:
    Particles& MakeParticles(const std::string& fields) {
        return Make("<Object><Particles " + fields + "/></Object>").Get<Particles>();
    }
};

TEST_F(ParticlesTest, EmitsWhatItsFieldsAskFor) {
    // Looping bursts every 0.7 seconds fall at 0, 0.7 and 1.4, which makes 21. A rate of 10.2
    // gives 20 in two seconds, though each loop lasts only 0.3.
    const std::pair<std::string, std::size_t> afterTwoSeconds[] = {
        {"burst='7'", 7},
        {"burst='7' delay='3'", 0},
        {"burst='7' duration='0'", 7},
        {"burst='7' duration='0.7' looping='true'", 21},
        {"rate='10' duration='0.55' delay='0.5'", 5},
        {"rate='10.2' duration='0.3' looping='true'", 20},
        {"rate='100000'", Particles::kMostParticles},
    };
    for (const auto& [fields, count] : afterTwoSeconds) {
        const Particles& particles = MakeParticles("lifetime='5 6' " + fields);
        Wait(2);
        EXPECT_EQ(particles.Count(), count) << fields;
    }
}

TEST_F(ParticlesTest, ItsCreatorMayChangeItAndItGoesWhenDone) {
    // A copy of the generator, whose next bits still match at the end only if the particles drew
    // none from the board's own.
    platform::Random untouched = BoardRandom();
    const Handle<Particles> particles =
        MakeParticles("burst='5' duration='0.1' lifetime='0.4 0.5' destroyWhenDone='true'");
    particles->burst = 30;
    Wait(0.3);
    EXPECT_EQ(particles->Count(), 30u);
    Wait(0.3);
    EXPECT_FALSE(particles);
    EXPECT_EQ(BoardRandom().Bits(), untouched.Bits());
}

TEST_F(ParticlesTest, StopLetsThemLiveAndSwitchingOnStartsAfresh) {
    Particles& particles = MakeParticles("burst='4' duration='0.2' looping='true' lifetime='5'");
    Wait(0.3);
    particles.Stop();
    Wait(1);
    // The bursts at 0 and 0.2 came before the stop.
    EXPECT_EQ(particles.Count(), 8u);
    particles.Owner().SetActive(false);
    particles.Owner().SetActive(true);
    Step();
    EXPECT_EQ(particles.Count(), 4u);
}

}  // namespace
}  // namespace tumbra
