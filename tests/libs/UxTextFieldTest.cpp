/*
 * Types into a native text field through the shared keyboard and checks its text, what it displays
 * and where its cursor stands. A tap has to attach the field first, since typed text reaches it
 * through the keyboard. From then on each insert is filtered by the input mode and held against
 * the length limit.
 */
#include "libs/UIExt/UxNativeTextField.h"
#include "tests/engine/StageFixture.h"

namespace tarvo {
namespace {

constexpr Point kOnField{20, 20};

class TextInput : public StageFixture {
protected:
    TextInput() { scene()->addChild(field); }

    static void type(std::string_view text) { Keyboard::shared().insertText(text); }

    UxNativeTextField* field = UxNativeTextField::nativeTextFieldWithPlaceHolder(" ", {300, 40}, "", 24);
};

TEST_F(TextInput, OnlyAStillTapOnAVisibleFieldOpensTheKeyboard) {
    drag(kOnField, kOnField + Point{11, 0});
    field->setIsVisible(false);
    tap(kOnField);
    EXPECT_FALSE(Keyboard::shared().isOpen());
    EXPECT_FALSE(field->getCursor()->isVisible());

    field->setIsVisible(true);
    // Ten points on each axis still count as a tap, while the 11 above did not.
    drag(kOnField, kOnField + Point{10, 10});
    EXPECT_TRUE(Keyboard::shared().isOpen());
    EXPECT_TRUE(field->getCursor()->isVisible());
}

TEST_F(TextInput, EachModeKeepsItsOwnCharacters) {
    const struct {
        UxInputMode mode;
        std::string kept;
        std::string shown;
    } cases[] = {
        {UxInputMode::NoSpaces, "a1-刘B2", "a1-刘B2"},
        {UxInputMode::LettersAndDigits, "a1B2", "a1B2"},
        {UxInputMode::Digits, "12", "12"},
        {UxInputMode::Password, "a1B2", "****"},
    };
    tap(kOnField);
    for (const auto& each : cases) {
        // Emptied first, so that each case shows only what its own mode let through.
        field->setString("");
        field->setInputParam(64, each.mode);
        type("a 1-刘B2");
        EXPECT_EQ(field->string(), each.kept);
        EXPECT_EQ(field->displayedText(), each.shown);
    }
    // Relies on the password case being the last one: the letters were kept behind the asterisks.
    field->setSecureTextEntry(false);
    EXPECT_EQ(field->displayedText(), "a1B2");
}

TEST_F(TextInput, TheLimitCountsCharactersAndDropsAnInsertWhole) {
    tap(kOnField);
    for (int count = 0; count < 62; ++count) type("将");
    // 62 + 5 would pass the limit of 64, so none of the five is taken. The next two fill it
    // exactly.
    type("五个字太多");
    type("两字");
    type("a");
    // 64 characters of three UTF-8 bytes each.
    EXPECT_EQ(field->string().size(), 192u);
    EXPECT_THAT(field->string(), testing::EndsWith("将两字"));
    EXPECT_LE(field->getCursor()->position().x, 300);

    // The text before the newline is too long by one, so the whole insert is dropped and the
    // newline does not confirm.
    type(std::string(65, 'a') + "\n");
    EXPECT_EQ(field->string().size(), 192u);
    EXPECT_TRUE(field->isAttached());
}

TEST_F(TextInput, DeletingTakesWholeCharactersAndTheCursorFollows) {
    tap(kOnField);
    type("a刘");
    const float cursorAfterBoth = field->getCursor()->position().x;
    Keyboard::shared().deleteBackward();
    EXPECT_EQ(field->string(), "a");
    // The deleted character is as wide as the font size of 24.
    EXPECT_NEAR(field->getCursor()->position().x, cursorAfterBoth - 24, 1);

    Keyboard::shared().deleteBackward();
    // One deletion more than there are characters; the empty field shows its placeholder.
    Keyboard::shared().deleteBackward();
    EXPECT_EQ(field->displayedText(), " ");
    EXPECT_EQ(field->getCursor()->position(), Point(0, 20));
}

TEST_F(TextInput, ANewlineConfirmsAndTextBeforeItReplacesAll) {
    tap(kOnField);
    type("old");
    type("\n");
    EXPECT_EQ(field->string(), "old");
    EXPECT_FALSE(field->isAttached());

    tap(kOnField);
    // Only the part before the newline counts: it replaces "old", and "rest" is dropped.
    type("new\nrest");
    settle();
    EXPECT_EQ(field->string(), "new");
    EXPECT_FALSE(field->getCursor()->isVisible());
}

}  // namespace
}  // namespace tarvo
