/*
 * Collects <effect> and <piece> elements by id and expands one of them into a flat list of parts,
 * in which a parent stands before its children. expand starts a recursion in which addChildren
 * makes the copies of each element and addCopy adds a part and descends into its contents. Scope
 * carries the parent's index, the time mapping and the depth along. One Random, seeded from the
 * id, is shared by the whole expansion, so changing the order of draws changes the result.
 */
#include "tools/bake/effects/Effect.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "tools/bake/Attributes.h"

namespace tarvo::bake {
namespace {

// Ends the recursion when effects play each other in a circle. Nested groups count towards it too.
constexpr int kDeepest = 16;
// Counts multiply when nested: three groups inside each other with a count of 20 would make 20 +
// 400 + 8000 = 8420 parts.
constexpr std::size_t kMostParts = 2000;

bool isNamed(pugi::xml_node element, std::string_view name) {
    return element.name() == name;
}

// The same on every machine, so that an effect looks the same wherever it is baked.
std::uint64_t seedOf(const std::string& id) {
    // Unsigned, so long ids wrap around without harm. "ab" gives 97 * 131 + 98 = 12805.
    std::uint64_t seed = 0;
    for (const unsigned char character : id) seed = seed * 131 + character;
    return seed;
}

double durationOf(const XmlFile& file, pugi::xml_node effect) {
    return Attributes(file, effect).positive("duration", 0);
}

}  // namespace

// Defaults are neutral, 0 for what is added and 1 for what is multiplied, so a missing attribute
// changes nothing. The tracks are built in the order in which the class declares them, not in the
// order of this list.
Motion::Motion(Attributes& attributes, const Copy& copy)
    : m_x(attributes.text("x", "0"), copy),
      m_y(attributes.text("y", "0"), copy),
      m_angle(attributes.text("angle", "0"), copy),
      m_distance(attributes.text("distance", "0"), copy),
      m_fall(attributes.text("fall", "0"), copy),
      m_rotation(attributes.text("rotation", "0"), copy),
      m_size(attributes.text("size", "1"), copy),
      m_scale(attributes.text("scale", "1"), copy),
      m_scaleX(attributes.text("scaleX", "1"), copy),
      m_scaleY(attributes.text("scaleY", "1"), copy),
      m_opacity(attributes.text("opacity", "1"), copy),
      m_color(Track::ofColors(attributes.text("color", "#ffffff"), copy)),
      m_aimed(attributes.flag("aimed")) {}

EffectPose Motion::at(double share) const {
    const double angle = m_angle.at(share);
    const double radians = angle * std::numbers::pi / 180;
    const double distance = m_distance.at(share);
    const double scale = m_size.at(share) * m_scale.at(share);
    // Here y runs upwards and angles turn counterclockwise. With angle 90, distance 100 and fall
    // 40, the pose at share 0.5 has x 0 and y 100 - 40 * 0.25 = 90. Rotation is drawn clockwise,
    // so an aimed part subtracts the angle to point along its path.
    return {m_x.at(share) + distance * std::cos(radians),
            m_y.at(share) + distance * std::sin(radians) - m_fall.at(share) * share * share,
            m_rotation.at(share) - (m_aimed ? angle : 0),
            scale * m_scaleX.at(share),
            scale * m_scaleY.at(share),
            {m_color[0].at(share), m_color[1].at(share), m_color[2].at(share), 255 * m_opacity.at(share)}};
}

// Where the children of an element go, and how their own seconds map to the effect's.
struct EffectBook::Scope {
    Effect& effect;
    Random& random;
    int parent;
    double start;
    double life;     // in their own seconds
    double stretch;  // the effect's seconds for each of their own
    int depth;
};

void EffectBook::add(const SourceFile& source) {
    // Entries keep pointers to the XmlFile, so each has its own allocation, which stays put when
    // m_files grows.
    const XmlFile& file = *m_files.emplace_back(std::make_unique<XmlFile>(source));
    for (const auto element : file.root().children()) {
        const Place place = file.placeOf(element);
        if (!isNamed(element, "effect") && !isNamed(element, "piece"))
            throw Fault(place, "expected <effect> or <piece>");
        const std::string id = Attributes(file, element).required("id");
        // try_emplace leaves an existing entry alone, so the fault below can name the first
        // definition.
        const auto [known, added] = m_entries.try_emplace(id, Entry{&file, element});
        if (added) continue;
        const Place first = known->second.file->placeOf(known->second.element);
        throw Fault(place, fmt::format("effect \"{}\" is already defined at {}", id, first.text()));
    }
}

std::vector<std::string> EffectBook::effectIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, entry] : m_entries) {
        if (isNamed(entry.element, "effect")) ids.push_back(id);
    }
    return ids;
}

Effect EffectBook::expand(const std::string& id) const {
    // at() throws std::out_of_range, not a Fault, for an unknown id, so ids should come from
    // effectIds.
    const Entry& entry = m_entries.at(id);
    Attributes attributes(*entry.file, entry.element);
    Effect effect{attributes.required("id"), attributes.place(),         attributes.positive("duration", 0),
                  attributes.flag("loop"),   attributes.flag("shipped"), attributes.numbers("frames")};
    // Has to follow the last read of an attribute, as it rejects those that were not asked for.
    attributes.rejectOthers();
    if (!effect.frameSize.empty() &&
        (effect.frameSize.size() != 2 || std::min(effect.frameSize[0], effect.frameSize[1]) < 1)) {
        throw Fault(effect.place, "\"frames\" is a width and a height");
    }
    // Seeded anew for each expansion, so expanding an effect twice starts from the same state.
    Random random(seedOf(id));
    // The outermost scope has no parent part, starts at 0 and runs at the effect's own speed.
    addChildren(entry, {effect, random, -1, 0, effect.duration, 1, 0});
    return effect;
}

void EffectBook::addChildren(const Entry& parent, const Scope& scope) const {
    for (const auto element : parent.element.children()) {
        Attributes attributes(*parent.file, element);
        if (scope.depth > kDeepest) throw Fault(attributes.place(), "an effect plays itself");
        const int count = static_cast<int>(attributes.positive("count", 1));
        for (int index = 0; index < count; ++index) {
            // Tested before each copy, so a huge count stops at the limit and not after filling
            // memory.
            if (scope.effect.parts.size() >= kMostParts)
                throw Fault(scope.effect.place, "the effect has too many parts");
            addCopy({parent.file, element}, {attributes.place(), scope.random, index, count}, scope);
        }
    }
}

void EffectBook::addCopy(const Entry& entry, const Copy& copy, const Scope& scope) const {
    Attributes attributes(*entry.file, entry.element);
    // addChildren has used the count already. It is read here so that rejectOthers does not refuse
    // it.
    attributes.text("count");
    const double at = copy.value(attributes.text("at", "0"));
    const bool plays = isNamed(entry.element, "play");
    const bool shows = isNamed(entry.element, "sprite");
    if (!plays && !shows && !isNamed(entry.element, "group"))
        throw Fault(copy.place, "expected <sprite>, <group> or <play>");

    Entry contents = entry;
    // Unless "for" says otherwise, a sprite or group lasts until its parent's end, while a played
    // effect lasts its own duration.
    double naturalLife = scope.life - at;
    if (plays) {
        const std::string id = attributes.required("effect");
        if (!m_entries.contains(id)) throw Fault(copy.place, fmt::format("unknown effect \"{}\"", id));
        contents = m_entries.at(id);
        naturalLife = durationOf(*contents.file, contents.element);
    }
    const std::string given = attributes.text("for");
    const double life = given.empty() ? naturalLife : copy.value(given);
    if (life <= 0) throw Fault(copy.place, "starts after its parent's end, or has no time to live");

    // "at" is in the parent's own seconds: with a stretch of 0.5, at 2 lies 1 second after the
    // parent's start.
    const double start = scope.start + at * scope.stretch;
    auto& parts = scope.effect.parts;
    // Added before its children are expanded, so that parts.size() - 1 below is the index they
    // need as their parent.
    parts.push_back({copy.place, scope.parent, shows ? attributes.required("part") : "",
                     attributes.numbers("anchor", "0.5 0.5"), attributes.flag("additive"), start,
                     life * scope.stretch, Motion(attributes, copy)});
    attributes.rejectOthers();
    if (parts.back().anchor.size() != 2) throw Fault(copy.place, "\"anchor\" is two numbers");

    // A played effect is slowed or hurried to fit the life that it is given.
    const double innerLife = plays ? naturalLife : life;
    // An effect of 2 seconds played for 1 has an innerLife of 2 and halves the stretch, so its
    // child at 1 starts after 0.5 seconds. For groups life equals innerLife, and the stretch stays
    // as it is.
    addChildren(contents, {scope.effect, scope.random, static_cast<int>(parts.size()) - 1, start, innerLife,
                           scope.stretch * life / innerLife, scope.depth + 1});
}

}  // namespace tarvo::bake
