/*
 * Makes a tween whose progress picks the frame; a node that is no sprite is left alone.
 */
#include "engine/animation/FrameAnimation.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace tarvo::Act {

Action* animate(SpriteFrames frames, float secondsPerFrame) {
    const auto count = static_cast<float>(frames.size());
    return tween(count * secondsPerFrame, [count, frames = std::move(frames)](Node& node, float progress) {
        auto* sprite = as<Sprite>(&node);
        if (!sprite || frames.empty()) return;
        // Of 4 frames, progress 0.5 picks index 2, while progress 1 gives 4 and is held at 3. The
        // clamp needs at least one frame, hence the test above.
        sprite->setFrame(frames[static_cast<std::size_t>(std::clamp(progress * count, 0.0f, count - 1))]);
    });
}

}  // namespace tarvo::Act
