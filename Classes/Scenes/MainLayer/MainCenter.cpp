/*
 * Builds a sideways-scrolling strip with one button for each row of a mode table. The screen id in
 * a row becomes its button's tag, and that tag is the only link between the table, the tap handler
 * and the lookup of the boss button. init() lays out the buttons before it adds the countdown
 * label, since the label hangs on one of them. Later a caller hands over an end time, and a
 * repeating tick rewrites the label until that time is reached.
 */
#include "Classes/Scenes/MainLayer/MainCenter.h"

#include "Classes/Components/NUIControlButton.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace tarvo {
namespace {

struct Mode {
    LAYER_ID screen;
    const char* picture;
    const char* title;
};

// The order here is the order from left to right. The boss row has to stay, because addBossTimer()
// uses its button without a null check.
constexpr Mode kModes[] = {
    {LAYER_ID_PVP, "ui_main_btn_pvp.png", "home_arena"},
    {LAYER_ID_LEVELLIST, "ui_main_btn_pve.png", "home_campaign"},
    {LAYER_ID_BOSS_LIST, "ui_main_btn_boss.png", "home_bosses"},
    {LAYER_ID_ENDLESS, "ui_main_endless.png", "home_tower"},
};

constexpr float kGap = 10;
constexpr float kFontSize = 24;
constexpr Point kTitleOffset{0, -43};
constexpr Color kTitleColor{255, 233, 168};
constexpr Color kOutline{42, 12, 6};
constexpr int kBossTimerTag = 10001;
constexpr Point kBossTimerOffset{0, -10};
constexpr Color kBossTimerColor{255, 255, 0};

ControlButton* makeButton(const Mode& mode) {
    auto* button = create<NUIControlButton>();
    button->setBackground("ui_main_back_norm.png", "ui_main_back_sel.png");
    button->setTag(mode.screen);
    button->setTitleFont("Helvetica-Bold", kFontSize);
    button->setTitleOffset(kTitleOffset);
    button->setTitleColorForState(kTitleColor, ControlState::Normal);
    button->titleLabel()->setOutline(kOutline, 2);
    button->setTitle(mode.title);

    auto* picture = create<Sprite>(mode.picture);
    picture->centerIn(button->size());
    button->addChild(picture);
    return button;
}

}  // namespace

bool MainCenter::init() {
    m_scrollView = create<ScrollView>(size());
    m_scrollView->setDelegate(this);
    m_scrollView->setDirection(ScrollDirection::Horizontal);
    float width = 0;
    for (const Mode& mode : kModes) {
        ControlButton* button = makeButton(mode);
        // Half of the gap falls on either side of a button. With buttons 100 wide the pitch is
        // 110, the positions are 55, 165, 275 and 385, and the content is 440 wide.
        const float pitch = button->size().width + kGap;
        button->setPosition({width + pitch / 2, size().height / 2});
        button->addHandler(this, &MainCenter::onEnterMenu);
        m_scrollView->container()->addChild(button);
        width += pitch;
    }
    m_scrollView->setContentSize({width, size().height});
    addChild(m_scrollView);
    addBossTimer();
    return true;
}

void MainCenter::addBossTimer() {
    Node* button = getMenuByTag(LAYER_ID_BOSS_LIST);
    // The text starts empty, so the boss button shows no time until the first tick of
    // onCoolDown().
    m_bossTimer = create<Label>("", "Helvetica-Bold", kFontSize);
    m_bossTimer->setColor(kBossTimerColor);
    m_bossTimer->setOutline(kBlack, 2);
    m_bossTimer->setPosition(button->size().center() + kBossTimerOffset);
    button->addChild(m_bossTimer, kBossTimerTag, kBossTimerTag);
}

void MainCenter::onEnterMenu(Object* sender, ControlEvent) {
    if (isScrolling()) return;
    GameManager::sharedGameManager().turnToLayerInMainScene(static_cast<LAYER_ID>(as<Node>(sender)->tag()));
}

void MainCenter::showBossListTip(int expireTime) {
    m_bossExpireTime = expireTime;
    schedule(&MainCenter::onCoolDown);
}

void MainCenter::onCoolDown() {
    // The sign is turned to get the seconds still to go: a difference of -60 leaves 60. Zero or
    // less hides the label and ends the ticking, also when the time had already passed at the
    // first tick.
    const int left = -getTimeDiffBetweenNowAndServerTime(m_bossExpireTime);
    m_bossTimer->setVisible(left > 0);
    if (left > 0) {
        m_bossTimer->setString(getTimeString(left));
    } else {
        unschedule(&MainCenter::onCoolDown);
    }
}

}  // namespace tarvo
