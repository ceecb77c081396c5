/*
 * Runs the actions on nodes of a fixture's stage and checks the nodes after a counted number of
 * frames. The timing rests on the frame length: 15 frames are half of a one-second action.
 */
#include "libs/UIExt/UxActions.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/StageFixture.h"

namespace tarvo {
namespace {

using KitActions = StageFixture;

TEST_F(KitActions, TheRemovalsHappenAtTheirPlaceInASequence) {
    // The Refs keep both nodes alive once the sequence has taken them off their parents.
    const Ref<Node> node = place(create<Node>(), {});
    const Ref<Node> other = place(create<Node>(), {});
    place(create<Node>(), {}, node);
    node->runAction(Act::sequence({UxRemoveNode::actionWithNode(other), UxRemoveChildAndHide::action(),
                                   Act::delay(0.1f), UxRemove::action()}));
    // The delay of 0.1 seconds lasts three frames, so after two the last removal is still due.
    frames(2);
    EXPECT_FALSE(other->parent());
    EXPECT_TRUE(node->children().empty());
    EXPECT_FALSE(node->isVisible());
    EXPECT_TRUE(node->parent());
    frames(1);
    EXPECT_FALSE(node->parent());
}

TEST_F(KitActions, ALabelCountsFromWhatItShows) {
    auto* label = place(create<Label>("10 coins"), {});
    label->runAction(UxLabelCountTo::actionWithDuration(1, 17));
    frames(15);
    // Halfway from 10 to 17 is 13.5, and the fraction is cut off.
    EXPECT_EQ(label->string(), "13");
    frames(15);
    EXPECT_EQ(label->string(), "17");
}

TEST_F(KitActions, TheFadesReachThroughPlainNodes) {
    auto* sprite = place(create<Sprite>(), {});
    auto* plain = place(create<Node>(), {}, sprite);
    auto* label = place(create<Label>(), {}, plain);
    // Reversed, the fade-out climbs from 0 to 255, so half a second gives 127. The plain node
    // keeps its 255 and still hands the fade on to the label.
    sprite->runAction(UxNodeFadeOut::actionWithDuration(1)->reverse());
    frames(15);
    EXPECT_EQ(sprite->opacity(), 127);
    EXPECT_EQ(plain->opacity(), 255);
    EXPECT_EQ(label->opacity(), 127);

    sprite->runAction(Act::sequence({UxNodeFadeTo::actionWithDuration(0.2f, 40), UxRemove::action()}));
    settle();
    EXPECT_EQ(label->opacity(), 40);
    EXPECT_EQ(sprite->opacity(), 40);
}

}  // namespace
}  // namespace tarvo
