/*
 * Reads a sheet and an animation into a clip, and works out how its parts stand at a given time.
 * `read` refuses a clip whose duration, parents, lives or poses would break the later arithmetic,
 * so `poseAt` and `ageOf` divide and index without tests of their own. A player first asks `ageOf`
 * for the age of a part, then `poseAt` for the pose at that age, and `transform` turns the pose
 * into a matrix.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/JsonValue.h"
#include "base/Log.h"
#include "engine/resources/FileFinder.h"

namespace tarvo {
namespace {

// Bounded, so that no file can bring an infinity into the drawing.
float number(const JsonValue& value) {
    return static_cast<float>(std::clamp(value.asDouble(), -1e6, 1e6));
}

std::uint8_t channel(float value) {
    // Clamped before the cast, which would otherwise wrap 300 round to 44.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

// [x, y, rotation, scale x, scale y, red, green, blue, alpha]
Pose readPose(const JsonValue& values) {
    const auto at = [&](std::size_t index) { return number(values[index]); };
    return {{at(0), at(1)},
            at(2),
            {at(3), at(4)},
            {channel(at(5)), channel(at(6)), channel(at(7)), channel(at(8))}};
}

Point readPoint(const JsonValue& values, std::size_t first) {
    return {number(values[first]), number(values[first + 1])};
}

AnimationPart readPart(const JsonValue& json, const JsonValue& frames) {
    AnimationPart part;
    if (json.has("parent")) part.parent = json["parent"].asInt();
    // A frame lists x, y, width and height, hence the size at index 2 and the origin at 0.
    const JsonValue& frame = frames[json["frame"].asString()];
    const Point size = readPoint(frame, 2);
    part.source = {readPoint(frame, 0), {size.x, size.y}};
    if (json.has("anchor")) part.anchor = readPoint(json["anchor"], 0);
    if (json["additive"].asBool()) part.blend = Blend::Additive;
    part.start = number(json["start"]);
    part.life = number(json["life"]);
    for (const auto& pose : json["poses"].asArray()) part.poses.push_back(readPose(pose));
    return part;
}

std::optional<JsonValue> readJson(std::string_view fileName) {
    const auto text = FileFinder::shared().read(fileName);
    if (!text) return std::nullopt;
    std::string reason;
    auto json = JsonValue::parse(*text, &reason);
    if (!json) Log::error("{}: {}", fileName, reason);
    return json;
}

// Returns a null that converts to the caller's result, so that logging and giving up fit in one
// statement.
std::nullptr_t refuse(std::string_view fileName, std::string_view reason) {
    Log::error("{}: {}", fileName, reason);
    return nullptr;
}

}  // namespace

Affine Pose::transform() const {
    // Negated because poses turn clockwise: 90 degrees takes the x axis to (0, -1). Scale comes
    // first, then rotation, then position.
    const float radians = -rotation * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
}

Pose AnimationPart::poseAt(float age) const {
    // With 3 poses, a life of 2 and an age of 1.5, the place is 0.75 * 2 = 1.5: half way between
    // the poses 1 and 2.
    const float place = std::clamp(age / life, 0.0f, 1.0f) * static_cast<float>(poses.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    const Pose& from = poses[index];
    // At the end of the life `index` is already the last pose, and there is none after it.
    const Pose& to = poses[std::min(index + 1, poses.size() - 1)];
    const float share = place - static_cast<float>(index);
    // Rotation is mixed as a plain number: from 350 to 10 degrees it turns back through 180, not
    // on across 360.
    const auto mix = [share](auto a, auto b) { return a + (b - a) * share; };
    return {mix(from.position, to.position),
            mix(from.rotation, to.rotation),
            mix(from.scale, to.scale),
            {channel(mix(from.color.r, to.color.r)), channel(mix(from.color.g, to.color.g)),
             channel(mix(from.color.b, to.color.b)), channel(mix(from.color.a, to.color.a))}};
}

Ref<AnimationClip> AnimationClip::read(std::string_view sheetFile, std::string_view animationFile) {
    const auto sheet = readJson(sheetFile);
    const auto animation = sheet ? readJson(animationFile) : std::nullopt;
    if (!animation) return nullptr;
    if (!sheet->get("texture").isString()) return refuse(sheetFile, "names no texture");

    const auto clip = createRef<AnimationClip>();
    // The sheet names its texture relative to its own folder.
    clip->texturePath = folderOf(FileFinder::shared().fullPath(sheetFile)) + sheet->get("texture").asString();
    clip->duration = number(animation->get("duration"));
    clip->loops = animation->get("loop").asBool();
    // `ageOf` divides by the duration in a loop.
    if (clip->duration <= 0) return refuse(animationFile, "has no duration");
    for (const auto& json : animation->get("parts").asArray()) {
        AnimationPart part = readPart(json, sheet->get("frames"));
        // A part that names no frame is a group and may have an empty source.
        if (json.has("frame") && part.source.empty())
            return refuse(animationFile, "uses a frame that the sheet lacks");
        // Only parts already read can be parents: the third may name 0 or 1. This lets the drawing
        // place all parts in a single pass.
        if (part.parent >= std::ssize(clip->parts))
            return refuse(animationFile, "has a part before its parent");
        if (part.poses.empty() || part.life <= 0)
            return refuse(animationFile, "has a part without life or poses");
        clip->parts.push_back(std::move(part));
    }
    return clip;
}

float AnimationClip::ageOf(const AnimationPart& part, float time) const {
    const float age = time - part.start;
    // In a loop of 10 seconds, a part that starts at 8 has at time 1 the raw age -7, which becomes
    // 3: it is still living on from the round before. Outside a loop a negative age stays, and
    // means not yet begun.
    return loops && age < 0 ? age - std::floor(age / duration) * duration : age;
}

}  // namespace tarvo
