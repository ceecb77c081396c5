#include <set>
#include <tuple>

#include <fmt/format.h>

#include "Classes/Scenes/tutorial/TutorialGuide.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "engine/scene/Label.h"
#include "tests/scenarios/tutorial/Pupil.h"

namespace tarvo {
namespace {

// The name of the button to tap is quoted in corner brackets in these languages.
class GuideText : public Pupil, public testing::WithParamInterface<std::tuple<const char*, Size>> {
protected:
    void SetUp() override {
        options.language = std::get<0>(GetParam());
        options.frame = std::get<1>(GetParam());
        Pupil::SetUp();
    }

    // Every line of the guide's text that it is showing holds the names that it opens.
    void expectNamesWhole() {
        if (step() == TutorialStep::None || !isShown("TutorialGuide #m_TextBox")) return;
        const auto* box = find<Label>("TutorialGuide #m_TextBox");
        if (!shown.insert(box->string()).second) return;
        for (const TextLayout::Line& line : box->lines()) {
            for (const auto& [open, close] : {std::pair{"「", "」"}, std::pair{"『", "』"}}) {
                EXPECT_EQ(count(line.text, open), count(line.text, close)) << line.text;
            }
        }
        EXPECT_FALSE(box->overflows()) << box->string();
    }

    static std::size_t count(std::string_view text, std::string_view piece) {
        std::size_t found = 0;
        for (std::size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + 1)) {
            ++found;
        }
        return found;
    }

    std::set<std::string> shown;
};

std::string nameOf(const testing::TestParamInfo<GuideText::ParamType>& info) {
    const auto& [language, frame] = info.param;
    return fmt::format("{}_{}x{}", language, frame.width, frame.height);
}

TEST_P(GuideText, KeepsEveryButtonsNameOnOneLine) {
    followUntil([&] {
        expectNamesWhole();
        return step() == TutorialStep::Farewell;
    });
    EXPECT_GT(shown.size(), 10U);

    // And the texts of the other roads, which this one did not take.
    for (const JsonValue& row : getRows(&DatModule::stringlist)) {
        const std::string key = row["string_id"].asString();
        if (!key.starts_with("tuto_")) continue;
        GameManager::sharedGameManager().tutorialGuide->say(key);
        expectNamesWhole();
    }
    EXPECT_GE(shown.size(), 20U);
}

INSTANTIATE_TEST_SUITE_P(Each, GuideText,
                         testing::Combine(testing::Values("sc", "tc", "jp"),
                                          testing::Values(Size{960, 640}, Size{1136, 640})),
                         nameOf);

}  // namespace
}  // namespace tarvo
