// Every text that names the reward box names it as the box's own title does, in each language.
#include <algorithm>
#include <cctype>

#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

// The texts that name the box within a sentence.
constexpr const char* kNaming[] = {"battle_unkept_boxed", "daily_gift_boxed", "error_10012", "recommend_tip"};

class BoxName : public Scenario, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        options.withServer = false;
        options.language = GetParam();
        launchBare();
    }

    // A sentence writes the English name in small letters.
    static std::string folded(std::string text) {
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    }
};

TEST_P(BoxName, IsTheTitlesInEveryTextThatNamesIt) {
    const std::string title = folded(text("rewardbox_title"));
    for (const char* key : kNaming) EXPECT_THAT(folded(text(key)), testing::HasSubstr(title)) << key;
}

INSTANTIATE_TEST_SUITE_P(Each, BoxName, testing::Values("en", "sc", "tc", "jp"));

}  // namespace
}  // namespace tarvo
