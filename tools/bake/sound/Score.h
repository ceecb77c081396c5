// A sound or a piece of music as its notes, and its performance as a WAV file.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/bake/XmlFile.h"
#include "tools/bake/sound/Instrument.h"

namespace tarvo::bake {

using Instruments = std::map<std::string, Instrument>;

struct Score {
    // Times are in seconds.
    struct Note {
        double start, length, frequency, volume;
    };

    struct Voice {
        Instrument instrument;
        std::vector<Note> notes;
    };

    std::string id;
    bool loops = false;
    double volume = 1;
    double echo = 0;
    double length = 0;
    std::vector<Voice> voices;
};

// From a <sound> or a <music> element.
Score readScore(const XmlFile& file, pugi::xml_node element, const Instruments& instruments);

// 16-bit mono. Music is exactly as long as its notes: what rings on past the end sounds at the beginning.
std::string performScore(const Score& score);

}  // namespace tarvo::bake
