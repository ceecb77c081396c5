/*
 * Reads a score element into voices whose notes have absolute times in seconds. The tempo turns
 * beats into seconds once, and each voice then moves a running start time forward word by word.
 * The score becomes as long as its longest voice, counting steps and rests but not the ringing.
 * Malformed input ends in a Fault that carries the place in the source.
 */
#include "tools/bake/sound/Score.h"

#include <fmt/core.h>

#include <cmath>

#include "base/Text.h"
#include "tools/bake/Attributes.h"

namespace tarvo::bake {
namespace {

constexpr double kSoftNote = 0.45;

// "A4" is 440 Hz; "F#3" and "Bb5" are read too.
double frequencyOf(std::string_view note, const Place& place) {
    // The index in this text is the number of semitones above C: D is 2, F is 5, A is 9. An empty
    // note becomes '?', which is not found, and so fails before back() is called below.
    const auto step = std::string_view("C D EF G A B").find(note.empty() ? '?' : note.front());
    const bool altered = note.size() == 3 && (note[1] == '#' || note[1] == 'b');
    if (step == note.npos || note.size() != (altered ? 3 : 2) || note.back() < '0' || note.back() > '9') {
        throw Fault(place, fmt::format("\"{}\" is not a note", note));
    }
    const int alteration = altered ? (note[1] == '#' ? 1 : -1) : 0;
    // F#3 gives -12 + 5 - 9 + 1 = -15 semitones, about 185 Hz.
    const int aboveA4 = (note.back() - '4') * 12 + static_cast<int>(step) - 9 + alteration;
    return 440 * std::exp2(aboveA4 / 12.0);
}

// Adds "D4", "D4+A4:2" (a chord, two steps long), "D4?" (soft) or "-" (a rest). Returns how long it lasts.
double addWord(Score::Voice& voice, const std::string& word, Score::Note note, const Place& place) {
    // The length follows the colon and multiplies the voice's step. The soft mark belongs before
    // it, as in "D4?:2".
    const auto colon = word.find(':');
    if (colon != word.npos) note.length *= readNumber(word.substr(colon + 1), place);
    if (note.length <= 0) throw Fault(place, fmt::format("\"{}\" has no length", word));
    std::string chord = word.substr(0, colon);
    // A rest adds no note but still returns its length, which moves the next word on.
    if (chord == "-") return note.length;
    if (chord.ends_with('?')) {
        chord.pop_back();
        note.volume *= kSoftNote;
    }
    // All notes of a chord share the start, the length and the volume.
    for (const auto& name : splitText(chord, "+")) {
        note.frequency = frequencyOf(name, place);
        voice.notes.push_back(note);
    }
    return note.length;
}

void addVoice(Score& score, Attributes attributes, double beat, const Instruments& instruments) {
    const std::string name = attributes.required("instrument");
    const auto instrument = instruments.find(name);
    if (instrument == instruments.end())
        throw Fault(attributes.place(), fmt::format("unknown instrument \"{}\"", name));

    Score::Voice voice{instrument->second};
    // "at" and "step" are counted in beats. The frequency of 0 is only a placeholder that addWord
    // replaces.
    Score::Note next{std::max(attributes.number("at", 0), 0.0) * beat, attributes.positive("step", 1) * beat,
                     0, attributes.positive("volume", 1)};
    auto notes = words(attributes.required("notes"));
    // Bar lines are there for the reader and take no time.
    std::erase(notes, "|");
    // A fraction is cut off, so 2.5 plays the notes twice.
    for (int round = static_cast<int>(attributes.positive("repeat", 1)); round > 0; --round) {
        for (const auto& word : notes) next.start += addWord(voice, word, next, attributes.place());
    }
    // Comes after the last attribute has been read, so that only unknown ones are left to reject.
    attributes.rejectOthers();
    score.length = std::max(score.length, next.start);
    score.voices.push_back(std::move(voice));
}

}  // namespace

Score readScore(const XmlFile& file, pugi::xml_node element, const Instruments& instruments) {
    Attributes attributes(file, element);
    Score score{attributes.required("id"), std::string_view(element.name()) == "music",
                attributes.positive("volume", 0.8), attributes.number("echo", 0)};
    // Seconds per beat: a tempo of 120 gives 0.5.
    const double beat = 60 / attributes.positive("tempo", 60);
    attributes.rejectOthers();
    for (const auto voice : element.children("voice")) addVoice(score, {file, voice}, beat, instruments);
    // Looping music is wrapped by this length in samples, so it must come to at least one.
    if (score.length * kSampleRate < 1) throw Fault(attributes.place(), "has no notes");
    return score;
}

}  // namespace tarvo::bake
