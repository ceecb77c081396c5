// Effects: each becomes a hierarchical animation with a sheet of its parts, or a sheet of frames.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "tools/bake/Atlas.h"
#include "tools/bake/Bakery.h"
#include "tools/bake/effects/EffectFrames.h"

namespace tarvo::bake {
namespace {

// A part that lives longer than two seconds reaches the limit of 60 steps, so its poses lie
// further apart: four seconds get one pose every 1/15 s.
constexpr double kPosesPerSecond = 30;
constexpr int kMostSteps = 60;

using PictureMap = std::map<std::string, Picture>;

// Short numbers keep the files small.
JsonValue rounded(double value, double steps) {
    // With 10 steps 1.26 becomes 1.3, and with 1 step a colour channel becomes a whole number.
    // Whole results are stored as integers.
    const double result = std::round(value * steps) / steps;
    return result == std::floor(result) ? JsonValue(static_cast<int>(result)) : JsonValue(result);
}

// Samples the motion at even shares of the part's life, both ends included: a life of 0.5 gives 15
// steps and so 16 poses. There is at least one step, which keeps the division by steps valid for a
// life of 0.
JsonArray sampledPoses(const EffectPart& part) {
    const int steps = std::clamp(static_cast<int>(std::ceil(part.life * kPosesPerSecond)), 1, kMostSteps);
    JsonArray poses;
    for (int step = 0; step <= steps; ++step) {
        const EffectPose pose = part.motion.at(static_cast<double>(step) / steps);
        // The order is the format, since the numbers carry no names: x, y, rotation, the two
        // scales, then the colour channels.
        JsonArray values{rounded(pose.x, 10), rounded(pose.y, 10), rounded(pose.rotation, 10),
                         rounded(pose.scaleX, 100), rounded(pose.scaleY, 100)};
        for (const double channel : pose.color) values.push_back(rounded(channel, 1));
        poses.emplace_back(std::move(values));
    }
    // A part that stands still needs just one pose. The comparison sees rounded numbers, so a
    // drift too small to be written counts as standing still.
    if (std::count(poses.begin(), poses.end(), poses.front()) == std::ssize(poses)) poses.resize(1);
    return poses;
}

std::string animationText(const Effect& effect) {
    JsonArray parts;
    for (const auto& part : effect.parts) {
        JsonObject json{{"start", rounded(part.start, 1e4)},
                        {"life", rounded(part.life, 1e4)},
                        {"poses", sampledPoses(part)}};
        // A negative parent means that the part has none, and the member is left out.
        if (part.parent >= 0) json["parent"] = part.parent;
        // A part without a picture still gets its times and poses, and other parts may name it as
        // their parent.
        if (!part.picture.empty()) {
            json["frame"] = part.picture;
            json["anchor"] = JsonArray{part.anchor[0], part.anchor[1]};
            json["additive"] = part.additive;
        }
        parts.emplace_back(std::move(json));
    }
    return JsonValue(
               JsonObject{{"duration", effect.duration}, {"loop", effect.loops}, {"parts", std::move(parts)}})
        .toCompact();
}

// Returns the atlas, its sheet and the animation, in the order in which addEffect lists the paths.
std::vector<std::string> makeHierarchy(const Painter& painter, const Effect& effect,
                                       const std::vector<Picture>& pictures) {
    std::vector<AtlasFrame> frames;
    for (const auto& picture : pictures) frames.push_back({picture.name, painter.image(picture)});
    // The rectangles written to the sheet below are those the frames have after packing, so
    // packing comes first.
    const Image atlas = packAtlas(frames, effect.place);
    JsonValue sheet = JsonObject{{"texture", effect.id + ".png"}};
    for (const auto& frame : frames) sheet["frames"][frame.name] = frame.rect();
    return {atlas.toPng(), sheet.toCompact(), animationText(effect)};
}

// Keyed by the picture's name, which has to be the name that the effect's parts use.
PartImages painted(const Painter& painter, const std::vector<Picture>& pictures) {
    PartImages images;
    for (const auto& picture : pictures) images[picture.name] = painter.image(picture);
    return images;
}

std::vector<std::string> makeFrames(const Painter& painter, const Effect& effect,
                                    const std::vector<Picture>& pictures) {
    const PartImages images = painted(painter, pictures);
    // One second gives 24 frames. The minimum of two also keeps count - 1 above zero in the
    // interval below.
    const int count = std::max(2, static_cast<int>(std::lround(effect.duration * kEffectFrameRate)));
    // An effect that ends stays on its last frame, so that frame shows its very end.
    const double interval = effect.duration / (effect.loops ? count : count - 1);
    std::vector<AtlasFrame> frames;
    // For one second, a looping effect has its last frame at 23/24 s, because a frame at 1 s would
    // repeat the first. One that ends uses steps of 1/23 s and arrives at 1 s exactly.
    for (int i = 0; i < count; ++i) {
        Image image(static_cast<int>(effect.frameSize[0]), static_cast<int>(effect.frameSize[1]));
        drawEffect(image, image.width() / 2.0, image.height() / 2.0, effect, images, i * interval);
        // Numbered from 1 and padded with zeros, so that sorting by name keeps the playing order.
        frames.push_back({fmt::format("{}{:04}", effect.id, i + 1), std::move(image)});
    }
    const Image atlas = packAtlas(frames, effect.place);
    return {atlas.toPng(), sheetPropertyList(effect.id + ".png", frames)};
}

// Lists each picture once, in the order of first use. The effects' own parts win over a frame of
// the same name in the bakery.
std::vector<Picture> picturesOf(const Effect& effect, const PictureMap& parts, const Bakery& bakery) {
    // The empty name counts as seen from the start, which skips the parts without a picture.
    std::set<std::string> seen{""};
    std::vector<Picture> pictures;
    for (const auto& part : effect.parts) {
        if (!seen.insert(part.picture).second) continue;
        if (const auto own = parts.find(part.picture); own != parts.end()) {
            pictures.push_back(own->second);
        } else if (const auto frame = bakery.frames.find(part.picture); frame != bakery.frames.end()) {
            // The copy takes the name by which the part asked for it, because the atlas and the
            // painted images are looked up by that name.
            pictures.push_back(frame->second.picture);
            pictures.back().name = part.picture;
        } else {
            throw Fault(part.place, fmt::format("unknown part \"{}\"", part.picture));
        }
    }
    return pictures;
}

// Effects play one another across files, so each is made again when any description changes.
void addEffect(Bakery& bakery, const Effect& effect, const PictureMap& parts,
               const std::string& descriptions) {
    const std::string name = fmt::format("effect/{0}/{0}", effect.id);
    bakery.define("effect", name, effect.place);
    const auto pictures = picturesOf(effect, parts, bakery);
    const std::string path = (effect.shipped ? kShippedFolder : kDownloadFolder) + name;
    const bool asFrames = !effect.frameSize.empty();
    // These must match in number and order what makeFrames or makeHierarchy returns.
    const auto paths = asFrames ? std::vector{path + ".png", path + ".plist"}
                                : std::vector{path + ".png", path + ".hsheet", path + ".hanims"};
    const std::string recipe = descriptions + bakery.useIngredients(pictures);
    // The job has its own copies of the effect and the pictures, so it does not depend on this
    // call's variables. It refers to the bakery, which must outlive it.
    bakery.package.add(effect.place, paths, recipe,
                       [&bakery, effect, pictures, make = asFrames ? makeFrames : makeHierarchy] {
                           return make(bakery.painter, effect, pictures);
                       });
    if (!bakery.filmStrips) return;
    bakery.package.add(effect.place, {"strips/" + effect.id + ".png"}, recipe, [&bakery, effect, pictures] {
        return std::vector{filmStrip(effect, painted(bakery.painter, pictures)).toPng()};
    });
}

}  // namespace

// The bakery's frames must be in place before this runs, since picturesOf falls back on them.
void bakeEffects(Bakery& bakery) {
    PictureMap parts;
    bakery.forEach("effects/parts", ".svg", [&](const SourceFile& source) {
        for (const auto& picture : bakery.library.read(source)) {
            // Only a part whose name define accepts is stored.
            if (bakery.define("part", picture.name, picture.place)) parts[picture.name] = picture;
        }
    });
    EffectBook book;
    std::string descriptions;
    // All files are read before the first effect is expanded, because an effect may play one from
    // a later file.
    bakery.forEach("effects", ".xml", [&](const SourceFile& source) {
        descriptions += source.read();
        book.add(source);
    });
    for (const auto& id : book.effectIds()) {
        // Each effect is guarded separately.
        bakery.faults.guard([&] { addEffect(bakery, book.expand(id), parts, descriptions); });
    }
}

}  // namespace tarvo::bake
