// Message boxes, the busy overlay and popups, by touch.
#include "Classes/Components/ClosablePopup.h"
#include "Classes/Components/Makers.h"
#include "Classes/Components/NUIControlButton.h"
#include "Classes/Components/NUILableTTF.h"
#include "Classes/Constants/Tag.h"
#include "Classes/Constants/TouchPriority.h"
#include "Classes/Manager/GameManager.h"
#include "engine/scene/Stage.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

constexpr char kAlertOk[] = "NUIAlert #m_pMenuItemButtonOK";
constexpr Point kCorner{60, 60};

class Overlays : public Bare {
protected:
    static GameManager& manager() { return GameManager::sharedGameManager(); }

    // Adds the letter to `pressed` when it runs.
    ButtonCallback note(char letter, Object* target = nullptr) {
        // Without a target the callback belongs to the current scene, which outlives the overlays
        // shown on it.
        return {target ? target : scene(), [this, letter] { pressed += letter; }};
    }

    // A popup's button in the corner of the scene, which notes a '!'.
    void addButtonBehind() {
        auto* button = create<ControlButton>("ui/backdrop.png");
        button->setSize({100, 100});
        button->setPosition(kCorner);
        // The same priority as a popup's buttons, so an overlay has to claim touches ahead of
        // these to keep them from it.
        button->setTouchPriority(TouchPriority::PopupButton);
        button->addHandler([this](Object*, ControlEvent) { pressed += '!'; });
        scene()->addChild(button);
    }

    std::string pressed;
};

TEST_F(Overlays, ANewAlertReplacesTheOneOnShowAlsoFromItsCallback) {
    manager().addAlert("first", note('1'));
    // The callback adds an alert while its own is closing, and that new one must survive the
    // closing. The first alert was replaced, so its callback never runs.
    manager().addAlert("warning_connection", {scene(), [this] { manager().addAlert("third", note('3')); }});
    EXPECT_EQ(alertText(), text("warning_connection"));
    tap(kAlertOk);
    EXPECT_EQ(alertText(), "third");
    tap(kAlertOk);
    EXPECT_FALSE(isShown("NUIAlert"));
    EXPECT_EQ(pressed, "3");
}

TEST_F(Overlays, TheCallbackOfATargetThatIsGoneIsSkipped) {
    manager().addAlertView("question", note('1', create<Object>()));
    manager().addAlert("news", note('2', create<Object>()));
    // Nothing but the hold of the current frame keeps the two targets alive. They end here, and
    // the boxes must still close without calling back.
    frame();
    tap(kAlertOk);
    tap("#m_okBtn");
    EXPECT_FALSE(isShown("NUIAlert") || isShown("NUIAlertView"));
    EXPECT_EQ(pressed, "");
}

TEST_F(Overlays, ConfirmationsStackAndOnlyAnEnabledOkConfirms) {
    manager().addAlertView("lowest", note('1'));
    manager().addAlertView("cancelled", note('2'));
    manager().addAlertView("disabled", note('3'), false);
    // The top box has its OK disabled. The tap must neither confirm it nor fall through to the
    // boxes below, so three remain; two cancels then uncover the lowest.
    tap("#m_okBtn");
    EXPECT_EQ(findAll("NUIAlertView").size(), 3U);
    tap("#m_cancelBtn");
    tap("#m_cancelBtn");
    tap("#m_okBtn");
    EXPECT_EQ(pressed, "1");
    EXPECT_FALSE(isShown("NUIAlertView"));
}

TEST_F(Overlays, AQuestionTooLongForItsPaneIsSetSmaller) {
    std::string question;
    for (int i = 0; i < 6; ++i)
        question += "Spend the gold and send the caravan along the mountain road at once? ";
    manager().addAlertView(question, {});
    EXPECT_LE(find("NUIAlertView NUITextBox")->size().height,
              find("NUIAlertView #_textContents")->size().height);
}

TEST_F(Overlays, EachKeepsTouchesFromWhatLiesBehindIt) {
    addButtonBehind();
    manager().addAlertView("question", {});
    tap(kCorner);
    tap("#m_cancelBtn");

    manager().addAlert("news");
    tap(kCorner);
    // Adding the overlay three times still makes one: a single removal frees the alert again.
    for (int i = 0; i < 3; ++i) manager().addLoading();
    tap(kAlertOk);
    EXPECT_EQ(alertText(), "news");
    manager().removeLoading();
    tap(kAlertOk);

    EXPECT_EQ(pressed, "");
    tap(kCorner);
    // The button does answer once the overlays are gone, so its silence until now was their doing.
    EXPECT_EQ(pressed, "!");
}

TEST_F(Overlays, TheBusyOverlayShowsOnlyOnceTheFadeHasEnded) {
    manager().runSceneWithID(SCENE_ID_TITLE);
    while (!Stage::shared().isFading()) frame();
    manager().addLoading();
    const Node* busy = manager().getCurrentScene()->childByTag(Tag::BusyOverlay);
    frame();
    // The overlay is already in the scene during the fade, but empty and fully transparent.
    EXPECT_TRUE(busy->children().empty());
    EXPECT_EQ(busy->opacity(), 0);

    wait(0.5);
    EXPECT_EQ(busy->children().size(), 1U);
    EXPECT_GT(busy->opacity(), 0);
}

// Without a scene there is nothing to attach an overlay to, so each of these calls has to return
// without effect.
TEST_F(Scenario, OverlaysBeforeTheFirstSceneDoNothing) {
    options.withServer = false;
    start(nullptr);
    GameManager& manager = GameManager::sharedGameManager();
    manager.addAlert("news");
    manager.addAlertView("question", {});
    manager.addLoading();
    manager.removeLoading();
    manager.goTutorialNextMiniStep();
    EXPECT_EQ(manager.getCurrentScene(), nullptr);
}

TEST_F(Overlays, AClosablePopupClosesOnATouchBesideItsPanel) {
    auto* popup = create<ClosablePopup>();
    auto* panel = create<Node>();
    panel->setSize({400, 300});
    panel->centerIn(popup->size());
    popup->addChild(panel, 0, Tag::PopupPanel);
    addPopup(*scene(), popup, PopupEntry::PopIn);
    // Lets the entry animation finish, so that the panel has its full size when it is touched.
    wait(0.5);

    // The panel is 400 wide and centred, so its left edge lies 200 left of the middle. The two
    // touches fall just inside and just outside that edge.
    tap(Point{290, 180});
    EXPECT_TRUE(isShown("ClosablePopup"));
    tap(Point{270, 180});
    EXPECT_FALSE(isShown("ClosablePopup"));
}

TEST_F(Overlays, TheKitsLabelAndButtonTakeKeysAndIgnoreAnEmptyText) {
    auto* label = create<NUILableTTF>();
    auto* button = create<NUIControlButton>();
    // A known key shows its text, an empty text leaves the last one standing, and a text that is
    // no key is shown as given.
    const std::pair<const char*, const char*> steps[] = {
        {"system_cancel", "Cancel"}, {"", "Cancel"}, {"42", "42"}};
    for (const auto& [given, shown] : steps) {
        label->setString(given);
        button->setTitle(given);
        EXPECT_EQ(label->string(), shown);
        EXPECT_EQ(button->titleForState(ControlState::Normal), shown);
    }
}

}  // namespace
}  // namespace tarvo
