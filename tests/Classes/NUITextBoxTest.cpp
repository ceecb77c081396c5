/*
 * Checks how a text box cuts its text into words, wraps them into lines and applies colour and
 * icon marks. The word cases call the splitter directly, while the others build a box and read the
 * labels and sprites it made.
 */
#include "Classes/Components/NUITextBox.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using TextBox = Bare;

constexpr float kFontSize = 20;

NUITextBox* boxOf(const std::string& text, float width) {
    return create<NUITextBox>(text, "", kFontSize, width);
}

std::vector<std::string> linesOf(const std::string& text, float width) {
    std::vector<std::string> lines;
    // A label at x 0 opens a new line. The first label must therefore stand at 0, so a text that
    // opens with an icon does not suit this function.
    for (const Label* label : boxOf(text, width)->childrenOfType<Label>()) {
        if (label->position().x == 0) lines.emplace_back();
        lines.back() += label->string();
    }
    return lines;
}

TEST(TextBoxWords, ATextIsCutAtSpacesMarksAndWideCharacters) {
    const std::string longWord(400, 'x');
    // A word keeps one space after it, a mark stays whole, and a broken UTF-8 sequence passes
    // through unchanged.
    const std::pair<std::string, std::vector<std::string_view>> cases[] = {
        {"Hello  world", {"Hello ", " ", "world"}},
        {"\ta\tb\nc \n", {"a\tb", "\n", "c ", "\n"}},
        {"No#1##C(1,2,3)##关羽ok", {"No#1", "##C(1,2,3)##", "关", "羽", "ok"}},
        {"##I(open end", {"##I(open ", "end"}},
        {"a\x80\xE5\x85", {"a", "\x80", "\xE5\x85"}},
        {longWord, {longWord}},
    };
    for (const auto& [text, words] : cases) EXPECT_EQ(NUITextBox::splitIntoWords(text), words);
}

TEST_F(TextBox, LinesWrapAtTheWidthButNeverBeforePunctuation) {
    // Room for 70 units, three characters of 20. The full stop still joins them as a fourth rather
    // than open the next line.
    const float threeCharacters = 3.5f * kFontSize;
    EXPECT_THAT(linesOf("桃园结义", threeCharacters), ElementsAre("桃园结", "义"));
    EXPECT_THAT(linesOf("三结义。好", threeCharacters), ElementsAre("三结义。", "好"));
    EXPECT_THAT(linesOf("one two\nthree", 500), ElementsAre("one two", "three"));
    EXPECT_EQ(boxOf("a\nb", 500)->size().height, boxOf("a", 500)->size().height + kFontSize);
    EXPECT_EQ(boxOf("", 500)->size().height, 0);
}

TEST_F(TextBox, MarksColourTheTextAndPlaceIcons) {
    const NUITextBox* box =
        boxOf("##I(ui_res_coin.png)####I(none.png)##100##C(9,8,7)##a##C(0,128)####X##b##C", 500);
    const auto labels = box->childrenOfType<Label>();
    ASSERT_EQ(labels.size(), 3U);
    ASSERT_EQ(box->childrenOfType<Sprite>().size(), 1U);
    EXPECT_NEAR(box->children().front()->boundsInParent().size.height, kFontSize, 0.01);
    EXPECT_NEAR(labels[0]->position().x, kFontSize, 1);
    EXPECT_EQ(labels[0]->color(), kWhite);
    EXPECT_EQ(labels[1]->color(), (Color{9, 8, 7}));
    // A mark with two numbers sets the first and last parts and keeps the middle: (9,8,7) becomes
    // (0,8,128).
    EXPECT_EQ(labels[2]->color(), (Color{0, 8, 128}));
}

}  // namespace
}  // namespace tarvo
