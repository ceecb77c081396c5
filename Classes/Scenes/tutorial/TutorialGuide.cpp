/*
 * Leads the player through the tutorial's steps. setStep picks a phase from the property list, and
 * doSteps carries out the script of a step: it prepares the scene, moves the spotlight, and shows,
 * hides or leaves the guide. Touches in the spotlight's hole pass to the control below, while the
 * others are held here. With no hole, a tap takes the player on. The end of a phase is announced
 * by a notification that bears the phase's name.
 */
#include "Classes/Scenes/tutorial/TutorialGuide.h"

#include "Classes/Components/NUIAlertView.h"
#include "Classes/Constants/Tag.h"
#include "Classes/Constants/TouchPriority.h"
#include "Classes/Scenes/tutorial/TutorialForceLayer.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "base/Log.h"
#include "engine/actions/Actions.h"
#include "engine/resources/FrameCache.h"
#include "engine/resources/PropertyList.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/Sprite.h"

namespace tarvo {
namespace {

constexpr int kSpotlightTag = 100;

// The guide stands clear of the bottom bar or, made small, over the status bar.
constexpr float kStandingHeight = 120;
constexpr float kSmallScale = 0.74f;
constexpr float kSmallRoleScale = 0.44f;
// From her side of the window and of the box, whose near end she covers.
constexpr float kBoxMiddle = 560;
constexpr float kTextMiddle = 446;

constexpr Point kMarkBounce{0, 6};
constexpr float kMarkBounceSeconds = 0.4f;

}  // namespace

void TutorialGuide::bind(Binder& b) {
    b.member("m_tutorialGuide", m_tutorialGuide);
    b.member("m_Role", m_Role);
    b.member("m_TextBg", m_TextBg);
    b.member("m_TextBox", m_TextBox);
    b.member("m_continueMark", m_continueMark);
}

void TutorialGuide::onLayoutLoaded() {
    swallowTouchesAt(TouchPriority::TutorialGuide);
    m_phaseTable = readPropertyList("tutorialStep.plist");
    m_spotlight = TutorialForceLayer::createWithRect({});
    addChild(m_spotlight, kSpotlightTag, kSpotlightTag);
    m_continueMark->runAction(Act::forever(Act::sequence(
        {Act::moveBy(kMarkBounceSeconds, kMarkBounce), Act::moveBy(kMarkBounceSeconds, -kMarkBounce)})));
}

void TutorialGuide::setStep(const std::string& phase, int step) {
    m_phase = phase;
    m_phaseSteps = m_phaseTable ? as<ArrayObject>(m_phaseTable->find(phase)) : nullptr;
    // A step of 0 stands for the phase's first one. If the phase is not in the table, the 0 goes
    // on to doSteps, which gives up.
    if (step == 0 && m_phaseSteps) step = getIntStepKey(textOf(m_phaseSteps->at(0)));
    doSteps(step);
}

void TutorialGuide::goNextStep() {
    doSteps(m_step + 1);
}

void TutorialGuide::doSteps(int step) {
    // Stored before the checks, so that giveUp logs the step that failed.
    m_step = step;
    if (!m_phaseSteps) return giveUp("the phase has no entry");
    const StepScript* script = scriptOf(step);
    if (!script) return giveUp("there is no such step");

    // Runs before the search, so that the control is looked for in the scene as prepare leaves it.
    if (script->prepare) script->prepare();
    // There are three cases: a script without a search keeps the present hole, an empty rectangle
    // veils everything and asks for a tap, and no value at all means that the control was not
    // found.
    const std::optional<Rect> hole = script->findSpotlight ? script->findSpotlight() : m_spotlight->shape();
    if (!hole) return giveUp("its control is not there");
    m_spotlight->setShape(*hole);
    m_continueMark->setVisible(hole->empty());

    if (script->place == GuidePlace::Hidden) {
        hideGuide();
    } else if (script->place != GuidePlace::Unchanged) {
        showGuideWithText(script->pickText ? script->pickText() : script->textKey, script->place);
    }
}

// At a step that shows no text, the word comes with the guide, where her texts stand.
void TutorialGuide::say(std::string_view textKey) {
    if (!m_tutorialGuide->isVisible()) return showGuideWithText(textKey, GuidePlace::Left);
    // While the guide is in view, her text alone changes and she keeps her place.
    m_TextBox->setString(getString(textKey));
}

void TutorialGuide::showGuideWithText(std::string_view textKey, GuidePlace place) {
    const bool onRight = place == GuidePlace::Right;
    // Mirrors a distance when she stands on the right: in a window 1000 wide, the box's middle at
    // 560 from the left becomes 440. The text is mirrored within the box, so it takes the box's
    // width.
    const auto fromHerSide = [onRight](float x, float width) { return onRight ? width - x : x; };
    m_Role->setFlipX(onRight);
    m_Role->setX(fromHerSide(m_Role->size().width / 2, size().width));
    m_TextBg->setX(fromHerSide(kBoxMiddle, size().width));
    m_TextBox->setX(fromHerSide(kTextMiddle, m_TextBg->size().width));
    m_TextBox->setString(getString(textKey));

    const bool above = place == GuidePlace::Above;
    // Scale and height are set for every place, so nothing of the small form remains when she
    // returns to full size.
    m_Role->setScale(above ? kSmallRoleScale : 1);
    m_tutorialGuide->setScale(above ? kSmallScale : 1);
    // Made small, the box is lowered from the window's top by its scaled height: a box 200 high in
    // a window of 1000 puts her at 852.
    m_tutorialGuide->setY(above ? size().height - m_TextBg->size().height * kSmallScale : kStandingHeight);
    m_tutorialGuide->setVisible(true);
}

void TutorialGuide::hideGuide() {
    m_tutorialGuide->setVisible(false);
}

// A veil without a way on would lock the player out. The home screen takes the tutorial up again.
void TutorialGuide::giveUp(std::string_view reason) {
    Log::warning("tutorial step {} of \"{}\" is not shown: {}", m_step, m_phase, reason);
    setVisible(false);
}

void TutorialGuide::leaveForGood() {
    TextureCache::shared().remove("ui/tutorial.png");
    FrameCache::shared().removeSheet("ui/tutorial.plist");
    // Comes last, since leaving the parent may destroy the guide.
    removeFromParent();
}

bool TutorialGuide::isAtLastStep() const {
    // The script check also keeps m_step from being used as an index into the names when there is
    // no such step.
    if (!m_phaseSteps || m_phaseSteps->items.empty() || !scriptOf(m_step)) return false;
    return textOf(m_phaseSteps->items.back()) == TutorialStepStr[m_step];
}

// Message boxes lie under the guide, where they could be neither read nor answered.
bool TutorialGuide::yieldsToAlert() const {
    const Node* scene = parent();
    return scene && (scene->childByTag(Tag::Alert) || !scene->childrenOfType<NUIAlertView>().empty());
}

void TutorialGuide::visit(Renderer& renderer, const Affine& parentToWorld) {
    // Skips the drawing without changing the visible flag, so the guide is back as soon as the
    // message box is gone. onTouchBegan asks the same question, which keeps an unseen guide from
    // holding touches.
    if (!yieldsToAlert()) LayoutLayer::visit(renderer, parentToWorld);
}

bool TutorialGuide::onTouchBegan(const Touch& touch) {
    if (!isVisible() || yieldsToAlert()) return false;
    const Rect hole = m_spotlight->shape();
    if (hole.empty() || !hole.contains(touch.location)) return true;
    // A touch in the hole is not claimed, so the phase's end has to be announced here, at its
    // start, and the control below still gets the touch.
    if (isAtLastStep()) NotificationCenter::shared().post(m_phase);
    // Follows the notification, which needs m_phase. After it no member may be used.
    if (m_step == TutorialStep::Farewell) leaveForGood();
    return false;
}

void TutorialGuide::onTouchEnded(const Touch& touch) {
    const Rect hole = m_spotlight->shape();
    if (isAtLastStep()) {
        // The phase has no step after this one, so its name is posted instead of going on.
        NotificationCenter::shared().post(m_phase);
    } else if (hole.empty() || hole.contains(touch.start)) {
        goNextStep();
    }
}

}  // namespace tarvo
