// A hierarchical animation as its ".hsheet" and ".hanims" files give it: a tree of parts, each with its
// poses.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Paint.h"

namespace tarvo {

struct Pose {
    Point position;
    float rotation = 0;  // degrees, clockwise
    Point scale{1, 1};
    Color color;  // with the opacity

    Affine transform() const;
};

// Either a picture or, without one, a group that carries and tints the parts below it.
struct AnimationPart {
    int parent = -1;  // an earlier part
    Rect source;      // in the texture; empty for a group
    Point anchor = kAnchorCenter;
    Blend blend = Blend::Normal;
    float start = 0;
    float life = 0;
    std::vector<Pose> poses;  // at least one, evenly spread over the life

    // The first pose before the start, the last one after the end.
    Pose poseAt(float age) const;
};

class AnimationClip final : public Object {
public:
    // Null, with one log line, when a file is missing or malformed.
    static Ref<AnimationClip> read(std::string_view sheetFile, std::string_view animationFile);

    // How long the part has lived at that time. In a loop, what outlives the end goes on at the beginning.
    float ageOf(const AnimationPart& part, float time) const;

    std::string texturePath;
    float duration = 0;
    bool loops = false;
    std::vector<AnimationPart> parts;  // in drawing order
};

}  // namespace tarvo
