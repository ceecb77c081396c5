// An effect with its copies and the effects that it plays written out: a flat list of moving parts.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/bake/XmlFile.h"
#include "tools/bake/effects/Track.h"

namespace tarvo::bake {

class Attributes;

struct EffectPose {
    double x, y, rotation, scaleX, scaleY;
    std::array<double, 4> color;  // red, green, blue and alpha, from 0 to 255

    bool operator==(const EffectPose&) const = default;
};

// The tracks of one part.
class Motion {
public:
    Motion(Attributes& attributes, const Copy& copy);

    EffectPose at(double share) const;

private:
    Track m_x, m_y, m_angle, m_distance, m_fall, m_rotation, m_size, m_scale, m_scaleX, m_scaleY, m_opacity;
    std::array<Track, 3> m_color;
    bool m_aimed;
};

struct EffectPart {
    Place place;
    int parent;           // an earlier part, or -1
    std::string picture;  // empty for a group
    std::vector<double> anchor;
    bool additive;
    double start;
    double life;
    Motion motion;
};

struct Effect {
    std::string id;
    Place place;
    double duration = 0;
    bool loops = false;
    bool shipped = false;
    std::vector<double> frameSize;  // given for an effect that is baked into frames
    std::vector<EffectPart> parts;
};

// The <effect> and <piece> elements of all files. A piece is only played by others.
class EffectBook {
public:
    void add(const SourceFile& source);

    std::vector<std::string> effectIds() const;
    Effect expand(const std::string& id) const;

private:
    struct Entry {
        const XmlFile* file;
        pugi::xml_node element;
    };
    struct Scope;

    void addChildren(const Entry& parent, const Scope& scope) const;
    void addCopy(const Entry& entry, const Copy& copy, const Scope& scope) const;

    std::vector<std::unique_ptr<XmlFile>> m_files;
    std::map<std::string, Entry> m_entries;
};

}  // namespace tarvo::bake
