// Sound effects, music and the two tables that name them.
#include "tools/bake/Attributes.h"
#include "tools/bake/Bakery.h"
#include "tools/bake/sound/Score.h"

namespace tarvo::bake {
namespace {

// Gathers instruments and scores from the sources and hands the package one job per score. The
// calls must come in order: all instruments, then all scores, then the tables, as each step uses
// what the one before has collected.
class SoundBaker {
public:
    explicit SoundBaker(Bakery& bakery) : m_bakery(bakery) {}

    void addInstruments(const SourceFile& source) {
        const XmlFile file(source);
        for (const auto element : file.root().children("instrument")) {
            Attributes attributes(file, element);
            const std::string id = attributes.required("id");
            // The instrument reads its attributes while it is built in the map, which must happen
            // before rejectOthers looks for leftovers.
            if (m_bakery.define("instrument", id, attributes.place()))
                m_instruments.try_emplace(id, attributes);
            attributes.rejectOthers();
            m_instrumentRecipe += xmlText(element);
        }
    }

    void addScores(const SourceFile& source) {
        const XmlFile file(source);
        for (const char* kind : {"sound", "music"}) {
            // Each score is guarded separately, by a guard of its own.
            for (const auto element : file.root().children(kind))
                m_bakery.faults.guard([&] { addScore(file, element); });
        }
    }

    void addTables() {
        addTable(kDownloadFolder + "json/sound.json", "effect", m_sounds);
        addTable(kShippedFolder + "json/localsound.json", "background_music", m_music);
    }

private:
    void addScore(const XmlFile& file, pugi::xml_node element) {
        const Score score = readScore(file, element, m_instruments);
        // A score whose id is refused gets neither a file nor a line in a table.
        if (!m_bakery.define(element.name(), score.id, file.placeOf(element))) return;
        const std::string name = std::string(element.name()) + "/" + score.id + ".wav";
        (score.loops ? m_music : m_sounds)[score.id] = name;
        // Music goes to the shipped folder and sounds to the download folder, each beside the
        // table that lists it. The job keeps its own copy of the score.
        m_bakery.package.add(file.placeOf(element), {(score.loops ? kShippedFolder : kDownloadFolder) + name},
                             m_instrumentRecipe + xmlText(element),
                             [score] { return std::vector{performScore(score)}; });
    }

    // Gives {"base":{"base":{key:{id: file}}}}. The file names in it leave out the shipped or
    // download folder.
    void addTable(const std::string& path, const char* key, const JsonObject& files) {
        JsonValue table;
        table["base"]["base"][key] = files;
        m_bakery.package.addFile({"sounds"}, path, table.toCompact());
    }

    Bakery& m_bakery;
    Instruments m_instruments;
    // The text of all instruments goes into the recipe of each score, so editing one instrument
    // changes the recipe of every score.
    std::string m_instrumentRecipe;
    JsonObject m_sounds;
    JsonObject m_music;
};

}  // namespace

void bakeSounds(Bakery& bakery) {
    SoundBaker baker(bakery);
    // The files are visited twice, because a score may use an instrument from a file that comes
    // later.
    bakery.forEach("sounds", ".xml", [&](const SourceFile& source) { baker.addInstruments(source); });
    bakery.forEach("sounds", ".xml", [&](const SourceFile& source) { baker.addScores(source); });
    baker.addTables();
}

}  // namespace tarvo::bake
