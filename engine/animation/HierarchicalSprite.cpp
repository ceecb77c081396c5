/*
 * Draws a clip at the moment last set by `showTime`, which the tween from `wholeAnimation` moves
 * along. Creation succeeds only with both clip and texture, so the other methods use them
 * untested.
 */
#include "engine/animation/HierarchicalSprite.h"

#include "engine/actions/Actions.h"
#include "engine/animation/AnimationCache.h"
#include "engine/render/Renderer.h"
#include "engine/resources/TextureCache.h"

namespace tarvo {

HierarchicalSprite::HierarchicalSprite(const std::string& sheetFile, const std::string& animationFile)
    : m_clip(AnimationCache::shared().load(sheetFile, animationFile)) {}

bool HierarchicalSprite::init() {
    if (m_clip) m_atlas = TextureCache::shared().load(m_clip->texturePath);
    return m_atlas != nullptr;
}

Action* HierarchicalSprite::wholeAnimation() {
    // Guarded, because the action may outlive the sprite that the lambda points to.
    return Act::tween(duration(),
                      guarded(this, [this](Node&, float progress) { showTime(progress * duration()); }));
}

float HierarchicalSprite::duration() const {
    return m_clip->duration;
}

void HierarchicalSprite::draw(Renderer& renderer, const Affine& world) {
    struct Placed {
        Affine toWorld;
        Color tint;
    };
    // Applied inside the world transform, so the whole tree is mirrored about the sprite's own
    // position.
    const Affine flip{isFlipX() ? -1.0f : 1.0f, 0, 0, isFlipY() ? -1.0f : 1.0f};
    const Placed root{world * flip, drawColor()};
    // Kept from draw to draw, so that an idle frame allocates nothing; no draw runs inside another.
    static std::vector<Placed> placed;
    placed.clear();

    // Parts and `placed` share their indices. So even a part that is not drawn is placed first, as
    // its children look it up.
    for (const auto& part : m_clip->parts) {
        const float age = m_clip->ageOf(part, m_time);
        const Pose pose = part.poseAt(age);
        const Placed parent = part.parent < 0 ? root : placed[part.parent];
        const Placed& own =
            placed.emplace_back(Placed{parent.toWorld * pose.transform(), modulate(parent.tint, pose.color)});

        const bool alive = age >= 0 && age <= part.life + kTimeTolerance;
        if (!alive || part.source.empty() || own.tint.a == 0) continue;
        const Size size = part.source.size;
        // Puts the anchor at the part's origin: a 40 by 20 picture anchored at its center starts
        // at (-20, -10).
        const Rect target{{-part.anchor.x * size.width, -part.anchor.y * size.height}, size};
        renderer.drawTexture(*m_atlas, part.source, target, own.toWorld, {own.tint, part.blend});
    }
}

}  // namespace tarvo
