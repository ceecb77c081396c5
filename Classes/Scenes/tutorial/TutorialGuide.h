// The overlay that leads a new player: it speaks, and lets touches through only inside its spotlight.
#pragma once

#include <string>

#include "Classes/Manager/ScreenRoles.h"
#include "Classes/Scenes/tutorial/TutorialScript.h"
#include "engine/core/Values.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class Label;
class Sprite;
class TutorialForceLayer;

// A tap moves a text step on. Every other step is ended by the screen that it points at.
class TutorialGuide final : public LayoutLayer, public StepGuide {
public:
    void setStep(const std::string& phase, int step) override;
    void goNextStep() override;
    int getCurMinStep() const override { return m_step; }
    void say(std::string_view textKey) override;

private:
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void doSteps(int step);
    void showGuideWithText(std::string_view textKey, GuidePlace place);
    void hideGuide();
    void giveUp(std::string_view reason);
    void leaveForGood();
    bool isAtLastStep() const;
    bool yieldsToAlert() const;

    int m_step = TutorialStep::Welcome;
    std::string m_phase;
    Ref<DictionaryObject> m_phaseTable;
    Ref<ArrayObject> m_phaseSteps;

    Ref<TutorialForceLayer> m_spotlight;
    Ref<Layer> m_tutorialGuide;
    Ref<Sprite> m_Role;
    Ref<Layer> m_TextBg;
    Ref<Label> m_TextBox;
    Ref<Node> m_continueMark;
};

}  // namespace tarvo
