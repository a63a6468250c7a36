/*
 * Pans an object against the finger, stops it at the edge of its area and leaves a bare pan
 * component disabled.
 */
#include "core/input/TBPan_Custom.h"
#include "engine/scene/Scene.h"
#include "tests/support/PointerTest.h"

namespace tumbra {
namespace {

using Pan = PointerTest;

TEST_F(Pan, MovesAgainstTheFingerWithinItsArea) {
    Make(R"(<Object>
              <Object name="area"><BoxCollider size="1 10"/></Object>
              <Object name="view">
                <Gestures listener="."/><TBPan_Custom sensitivity="0.02" smoothSpeed="0" moveArea="area"/>
              </Object>
            </Object>)");
    const Handle<Object> view = FindObject("view");
    Drag({200, 0}, {200, 100});
    // 100 pixels at a sensitivity of 0.02 make 2 units.
    EXPECT_NEAR(view->Position().y, -2, 0.25f);
    Move({200, 600});
    // 600 pixels would make 12 units, but the area reaches only 5 below its centre.
    EXPECT_EQ(view->Position().y, -5);

    EXPECT_FALSE(Make("<Object><TBPan_Custom/></Object>").Get<TBPan_Custom>().IsEnabled());
}

}  // namespace
}  // namespace tumbra
