// The found-items popup in each of its shapes, in each language and frame: every line keeps apart.
#include <cstdlib>
#include <tuple>

#include <fmt/format.h>

#include "Classes/Scenes/GamePlay/GameEvent/GameTreasure.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "engine/scene/Label.h"
#include "tests/support/Scenario.h"
#include "tools/drive/Tree.h"

namespace tarvo {
namespace {

// Chooses which of the two call orders showPopup() follows, and whether a description line is
// expected.
enum class Kind { Drop, Clear };

// The items decide the cards; boxed and lost feed the note alone and need not match the items.
struct Spoils {
    const char* name;
    Kind kind;
    std::vector<std::pair<const char*, int>> items;
    // Items named by the note line: those sent to the reward box, then those lost.
    std::vector<std::pair<const char*, int>> boxed, lost;
};

// The longest names of the tables, so that a shape holds whatever it is given.
const Spoils kShapes[] = {
    {"Drop", Kind::Drop, {{"6008", 1}}, {}, {}},
    {"DropNoted", Kind::Drop, {{"6008", 1}}, {{"6008", 1}}, {}},
    {"OneCard", Kind::Clear, {{"1101", 1}}, {}, {}},
    {"OneCardNoted", Kind::Clear, {{"6008", 12}}, {}, {{"6008", 12}}},
    {"TwoCards", Kind::Clear, {{"3032", 2}, {"6006", 1}}, {}, {}},
    {"TwoCardsNoted", Kind::Clear, {{"3032", 2}, {"6006", 1}}, {{"3032", 2}}, {{"6006", 1}}},
    {"ThreeCards", Kind::Clear, {{"3032", 2}, {"6006", 1}, {"6008", 1}}, {}, {}},
    {"ThreeCardsNoted", Kind::Clear, {{"3032", 2}, {"6006", 1}, {"6008", 1}}, {{"6008", 1}, {"6006", 1}}, {}},
};

// What the popup shows apart: its lines, its button and its cards.
constexpr const char* kParts[] = {"m_ItemTitle", "m_ItemNode", "m_ItemNode1", "m_ItemNode2",
                                  "m_ItemDesc",  "m_ItemNote", "m_OkBtn"};

using Case = std::tuple<Spoils, const char*, Size>;

class SpoilsPopup : public Scenario, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        // The options have to be filled in before launchBare(), which starts the game with them.
        options.withServer = false;
        options.language = std::get<1>(GetParam());
        options.frame = std::get<2>(GetParam());
        launchBare();
    }

    // Joins name and count with commas and no spaces: 2 of item A and 1 of item B give "A*2,B*1".
    // An empty list gives an empty text.
    static std::string listed(const std::vector<std::pair<const char*, int>>& items) {
        std::string names;
        for (const auto& [id, count] : items) {
            const std::string name = getString(getUnitByID(&DatModule::itembase, id)["name"].asString());
            names += fmt::format("{}{}*{}", names.empty() ? "" : ",", name, count);
        }
        return names;
    }

    // As the battle's record tells it.
    static std::string noteOf(const Spoils& spoils) {
        std::string note;
        if (!spoils.boxed.empty()) note = text("battle_unkept_boxed") + listed(spoils.boxed);
        if (!spoils.lost.empty()) {
            // The line break goes in just when a boxed part stands before it, so TwoCardsNoted
            // gets two lines and OneCardNoted one.
            note += (note.empty() ? "" : "\n") + text("battle_unkept_lost") + listed(spoils.lost);
        }
        return note;
    }

    // Built as the HUD builds it for a drop and for a stage's award.
    GameTreasure* showPopup(const Spoils& spoils) {
        auto* popup = LayoutReaderHelper::createLayer<GameTreasure>("node_game_layer_treasure");
        JsonObject items;
        // Keyed by id, so an id listed twice in a shape would leave one entry, with the later
        // count.
        for (const auto& [id, count] : spoils.items) items[id] = count;
        popup->setItemData(items);
        show(popup);
        if (spoils.kind == Kind::Drop) {
            popup->setItermTitle("drop");
            popup->setItermNote(noteOf(spoils));
            // The order differs between the two kinds: a drop gets its texts before it is
            // revalidated, a stage's award after. Keep both as they are, since the layout measured
            // below depends on it.
            popup->revalidateItem();
        } else {
            popup->revalidateBattleFinishItem();
            popup->setItermTitle("clear");
            popup->setItermDesc(85);
            popup->setItermNote(noteOf(spoils));
        }
        // One frame passes before the caller measures anything, so that the rectangles are those
        // of the finished layout.
        frame();
        return popup;
    }
};

// Rectangles are [x, y, width, height]. They meet if their spans overlap on both axes; a gap on
// one axis is enough to keep them apart.
bool meet(const JsonValue& a, const JsonValue& b) {
    const auto span = [](const JsonValue& rect, int axis) {
        const double from = rect[axis].asDouble();
        return std::pair{from, from + rect[axis + 2].asDouble()};
    };
    for (int axis : {0, 1}) {
        const auto [aFrom, aTo] = span(a, axis);
        const auto [bFrom, bTo] = span(b, axis);
        // Touching edges do not count as meeting: spans 0 to 10 and 10 to 20 are apart, 0 to 10
        // and 9 to 20 are not.
        if (aTo <= bFrom || bTo <= aFrom) return false;
    }
    return true;
}

TEST_P(SpoilsPopup, KeepsEveryLineAndCardApartAndWithinItsBox) {
    const Spoils& spoils = std::get<0>(GetParam());
    GameTreasure* popup = showPopup(spoils);

    std::vector<JsonValue> shown;
    const JsonValue tree = drive::treeAsJson(popup);
    for (const JsonValue& node : tree.asArray()) {
        // Nodes outside the list are left out, as a background or a container would meet whatever
        // lies on it.
        if (std::ranges::find(kParts, node["name"].asString()) != std::end(kParts)) shown.push_back(node);
    }
    // No more than two cards are on show at once, so the shapes with three items expect two as
    // well.
    const std::size_t cards = std::min<std::size_t>(spoils.items.size(), 2);
    // Title and button make 2, an award adds its description and a note adds one more:
    // ThreeCardsNoted expects 2 cards and 4 lines, Drop 1 card and 2 lines.
    const std::size_t lines = 2 + (spoils.kind == Kind::Clear) + !noteOf(spoils).empty();
    // Without this count a missing part would go unnoticed, because it can meet nothing.
    EXPECT_EQ(shown.size(), cards + lines) << drive::treeAsText(popup);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Starting at i + 1 compares each pair once and no part with itself.
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            EXPECT_FALSE(meet(shown[i]["rect"], shown[j]["rect"]))
                << shown[i]["name"].asString() << " " << shown[i]["rect"].toCompact() << " meets "
                << shown[j]["name"].asString() << " " << shown[j]["rect"].toCompact();
        }
    }
    // Parts can lie apart while a text still runs out of its own label, so that is checked
    // separately.
    for (Label* label : findAll<Label>("GameTreasure Label")) {
        EXPECT_FALSE(label->overflows()) << label->string();
    }

    // For looking at them: TARVO_SHOTS=/tmp/shots build/bin/test-scenarios-walk --gtest_filter='Each/Spoils*'
    if (const char* folder = std::getenv("TARVO_SHOTS")) {
        // Shape, language and frame are all in the file name, so no case overwrites the picture of
        // another.
        shot(fmt::format("{}/{}_{}_{}x{}.png", folder, spoils.name, options.language, options.frame.width,
                         options.frame.height));
    }
}

// GoogleTest accepts letters, digits and underscores here and wants each name to be unique, which
// all the parameters together ensure.
std::string nameOf(const testing::TestParamInfo<Case>& info) {
    const auto& [spoils, language, frame] = info.param;
    return fmt::format("{}_{}_{}x{}", spoils.name, language, frame.width, frame.height);
}

// 8 shapes in 4 languages and 2 frames make 64 cases.
INSTANTIATE_TEST_SUITE_P(Each, SpoilsPopup,
                         testing::Combine(testing::ValuesIn(kShapes), testing::Values("en", "sc", "tc", "jp"),
                                          testing::Values(Size{960, 640}, Size{1136, 640})),
                         nameOf);

}  // namespace
}  // namespace tarvo
