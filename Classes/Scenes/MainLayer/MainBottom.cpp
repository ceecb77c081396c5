/*
 * Runs the strip of menu buttons and opens the screen whose button is pressed. A fixed set of
 * buttons is made in onEnter; turnToMenu dresses them from a menu's entries, and each used
 * button's tag is the LAYER_ID it opens. A press goes through onBottomScorllMenu to goToMenu,
 * which marks the screen and has the game manager run it. m_curLayerId and m_curMenuName remember
 * what is shown, so that choosing the current screen again does nothing.
 */
#include "Classes/Scenes/MainLayer/MainBottom.h"

#include <algorithm>
#include "Classes/Components/NUIControlButton.h"
#include "Classes/Components/NumberBadge.h"
#include "Classes/Constants/TouchPriority.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Scenes/MainLayer/HomeRules.h"
#include "Classes/Scenes/MainScene.h"
#include "base/Log.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"

namespace tarvo {
namespace {

// Entries of a menu beyond this number get no button, since turnToMenu stops at the smaller of the
// two counts.
constexpr int kSlots = 8;
constexpr float kButtonGap = 2;
constexpr float kTitleFontSize = 17;
constexpr Point kTitleOffset{0, -27};
constexpr float kTitleMargin = 6;
constexpr Color kTitleColor{232, 210, 164};
// Used in the disabled state, which is how the button of the current screen is marked.
constexpr Color kMarkedTitleColor{255, 241, 196};
constexpr Color kTitleOutline{36, 12, 6};

constexpr int kBadgeTag = 100;
constexpr Point kBadgeInset{29, 20};

constexpr int kLeftTipTag = 10000;
constexpr int kRightTipTag = 20000;
constexpr Point kTipSway{2, 0};

struct ScreenTip {
    LAYER_ID screen;
    const char* key;
};

constexpr ScreenTip kTips[] = {
    {LAYER_ID_SAMURILIST, "bottomtips1"},
    {LAYER_ID_SAMURI_STRENGTH, "bottomtips2"},
    {LAYER_ID_SAMURISYN, "bottomtips3"},
    {LAYER_ID_SAMURI_EVO, "bottomtips4"},
    {LAYER_ID_SAMURI_FORMATION, "bottomtips5"},
    {LAYER_ID_ENDLESS, "bottomtips6"},
    {LAYER_ID_EQUIP, "bottomtips7"},
};

ControlButton* makeButton() {
    auto* button = create<NUIControlButton>("btm_btn_main_back_norm.png");
    button->setTouchPriority(TouchPriority::BottomBarMiddle);
    button->setTitleFont("Helvetica-Bold", kTitleFontSize);
    button->setTitleOffset(kTitleOffset);
    button->setTitleMargin(kTitleMargin);
    button->setTitleColorForState(kTitleColor, ControlState::Normal);
    button->setTitleColorForState(kMarkedTitleColor, ControlState::Disabled);
    button->titleLabel()->setOutline(kTitleOutline, 2);
    button->setVisible(false);

    auto* badge = create<NumberBadge>();
    // Measured back from the button's far corner: on a button of 90 by 80 the badge sits at (61,
    // 60).
    badge->setPosition(Point{button->size().width, button->size().height} - kBadgeInset);
    button->addChild(badge, kBadgeTag, kBadgeTag);
    return button;
}

// Both the placing of the buttons and the width of the strip come from this distance, so they
// cannot drift apart.
float pitchOf(const Node& button) {
    return button.size().width + kButtonGap;
}

}  // namespace

bool MainBottom::init() {
    swallowTouchesAt(TouchPriority::BottomBarBack);
    m_menuConfig = MenuConfig::read("menuConfig.plist");
    return true;
}

void MainBottom::onEnter() {
    // The buttons and the tips must exist before turnToMenu, which dresses the former, measures
    // the first of them and shows or hides the latter.
    buildStrip();
    m_directionTips = {addDirectionTip(false), addDirectionTip(true)};
    turnToMenu(MenuConfig::kRootMenu);
}

// When the strip is narrower than the bar, a touch beside it is refused here.
bool MainBottom::onTouchBegan(const Touch& touch) {
    return m_scrollView->containsWorldPoint(touch.location);
}

void MainBottom::buildStrip() {
    m_scrollView = create<ScrollView>(size());
    m_scrollView->setDelegate(this);
    m_scrollView->setDirection(ScrollDirection::Horizontal);
    m_scrollView->setBounces(false);
    m_scrollView->setTouchPriority(TouchPriority::BottomBarFront);
    for (int slot = 0; slot < kSlots; ++slot) {
        ControlButton* button = makeButton();
        // Positions are centres. With buttons 90 wide the pitch is 92, so slot 2 lies at 45 + 184
        // = 229.
        button->setPosition(button->size().center() + Point{pitchOf(*button), 0} * static_cast<float>(slot));
        button->addHandler(this, &MainBottom::onBottomScorllMenu);
        m_scrollView->container()->addChild(button);
        m_buttons.emplace_back(button);
    }
    addChild(m_scrollView);
}

Node* MainBottom::addDirectionTip(bool right) {
    auto* tip = create<Sprite>("btm_direction_tip.png");
    tip->setFlipX(right);
    tip->setAnchor({right ? 0 : 1, 0.5});
    tip->setPosition({right ? size().width : 0, size().height / 2});
    tip->setVisible(false);
    const float seconds = right ? 1 : 0.5f;
    // The two moves cancel out, so the tip sways without wandering off however long it runs.
    tip->runAction(
        Act::forever(Act::sequence({Act::moveBy(seconds, -kTipSway), Act::moveBy(seconds, kTipSway)})));
    const int tag = right ? kRightTipTag : kLeftTipTag;
    addChild(tip, tag, tag);
    return tip;
}

void MainBottom::goToMenu(LAYER_ID id) {
    if (!isLayerId(id)) {
        Log::warning("{} is no menu screen's id", static_cast<int>(id));
        return;
    }
    if (id == m_curLayerId) return;
    markMenu(id);
    GameManager::sharedGameManager().runLayerWithID(id);
}

// Changes only the bar, while goToMenu also runs the screen. The menu is turned first, because the
// buttons' tags, by which the marks are set, change with it.
void MainBottom::markMenu(LAYER_ID id) {
    const std::string menu = m_menuConfig.menuOf(id);
    // The root menu is dressed anew even when it shows, which renews its friend count.
    if (id == LAYER_ID_MAIN || menu != m_curMenuName) turnToMenu(menu);
    // The old button is freed before the new one is marked, so that the button ends up disabled
    // even when both ids are the same. An old id that is not in the new menu finds no button and
    // is passed over.
    enableBtnByTag(m_curLayerId);
    disableBtnByTag(id);
    m_curLayerId = id;
}

void MainBottom::turnToMenu(const std::string& name) {
    const std::vector<MenuEntry>* entries = m_menuConfig.find(name);
    // An unknown name leaves the strip and m_curMenuName as they were.
    if (!entries) return;
    m_curMenuName = name;
    if (name == MenuConfig::kRootMenu) requestFriendList();
    const std::size_t used = std::min(entries->size(), m_buttons.size());
    // Goes over all slots, not just the used ones: with 5 entries, slots 5 to 7 get null and are
    // hidden, so nothing is left of a longer menu.
    for (std::size_t slot = 0; slot < m_buttons.size(); ++slot) {
        renderImg(*m_buttons[slot], slot < used ? &(*entries)[slot] : nullptr);
    }
    fitStrip(pitchOf(*m_buttons.front()) * static_cast<float>(used));
}

void MainBottom::renderImg(ControlButton& button, const MenuEntry* entry) {
    button.setVisible(entry != nullptr);
    button.setEnabled(entry != nullptr);
    // An unused button gives up its old tag, so that a lookup by screen id cannot find a hidden
    // one.
    button.setTag(entry ? entry->layerID : kNoTag);
    button.childByTag<NumberBadge>(kBadgeTag)->setCount(0);
    if (!entry) return;
    button.setBackground(entry->icon + "_norm.png", {}, entry->icon + "_dis.png");
    button.setTitle(entry->icon);
}

// A strip that fits is centred and cannot scroll.
void MainBottom::fitStrip(float width) {
    // On a bar 640 wide, 5 buttons of pitch 92 make 460: the strip starts at x = 90 and shows no
    // tips. 8 buttons make 736: the view is cut to 640, starts at 0 and shows both tips.
    const float viewWidth = std::min(width, size().width);
    for (Node* tip : m_directionTips) tip->setVisible(width > viewWidth);
    m_scrollView->setSize({viewWidth, size().height});
    m_scrollView->setX((size().width - viewWidth) / 2);
    m_scrollView->setContentSize({width, size().height});
    // A new menu starts from its first button, wherever the last one was scrolled to.
    m_scrollView->setContentOffset({});
}

// Null when the menu on show has no button for that id; the callers below then do nothing.
ControlButton* MainBottom::getBtnMenuByTag(int tag) const {
    return m_scrollView->container()->childByTag<ControlButton>(tag);
}

void MainBottom::enableBtnByTag(int tag) {
    if (ControlButton* button = getBtnMenuByTag(tag)) button->setEnabled(true);
}

void MainBottom::disableBtnByTag(int tag) {
    if (ControlButton* button = getBtnMenuByTag(tag)) button->setEnabled(false);
}

void MainBottom::showButtonTip(int tag, int count) {
    if (const ControlButton* button = getBtnMenuByTag(tag)) {
        button->childByTag<NumberBadge>(kBadgeTag)->setCount(count);
    }
}

void MainBottom::onBottomScorllMenu(Object* sender, ControlEvent) {
    // A finger that lifts from a button while the strip is moving was scrolling, not choosing.
    if (isScrolling()) return;
    const auto id = static_cast<LAYER_ID>(as<Node>(sender)->tag());
    goToMenu(id);
    SwitchLayerRollTipText(id);
}

void MainBottom::SwitchLayerRollTipText(LAYER_ID id) {
    MainScene* hub = GameManager::sharedGameManager().mainScene;
    if (!hub || !isLayerId(id)) return;
    const auto* tip = std::ranges::find(kTips, id, &ScreenTip::screen);
    if (tip != std::end(kTips)) {
        hub->setTipText(tip->key);
    } else {
        // A screen without an entry in kTips hides the text, which would otherwise still speak of
        // the screen before.
        hub->setTipTextVisable(false);
    }
}

void MainBottom::requestFriendList() {
    HttpNetworkManager::requestFriendsInfo({this, &MainBottom::onResponseFriendComplete});
}

void MainBottom::onResponseFriendComplete(const CallReply& reply) {
    const int waiting = countWaitingFriends(reply.data()["friends_info"]);
    // Dressing the menu has already set the badge to 0, so only a positive count needs writing. If
    // the player has since moved to a menu without the friend list, showButtonTip finds no button
    // and the count is dropped.
    if (waiting > 0) showButtonTip(LAYER_ID_FRIENDLIST, waiting);
}

}  // namespace tarvo
