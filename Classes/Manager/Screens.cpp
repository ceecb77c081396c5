// The one file of the manager that knows the screen classes.
#include "Classes/Manager/Screens.h"

#include "Classes/Components/NumberBadge.h"
#include "Classes/Model/ItemCard.h"
#include "Classes/Model/Photo.h"
#include "Classes/Model/SamuriCard.h"
#include "Classes/Scenes/Achievement/UIAchievement.h"
#include "Classes/Scenes/Boss/UIBossList.h"
#include "Classes/Scenes/DailyReward/HUDDailyReward.h"
#include "Classes/Scenes/EndLess/EndLessLayer.h"
#include "Classes/Scenes/Friend/UIFriendList.h"
#include "Classes/Scenes/GamePlay/GameScene.h"
#include "Classes/Scenes/GamePlay/SamuriInfo.h"
#include "Classes/Scenes/GeneralHandBook/GeneralHandBookLayer.h"
#include "Classes/Scenes/Level/UILevelList.h"
#include "Classes/Scenes/MainLayer/Anouncement/UIAnoncement.h"
#include "Classes/Scenes/MainLayer/MainLeft.h"
#include "Classes/Scenes/MainLayer/MainRight.h"
#include "Classes/Scenes/MainLayer/MainTop.h"
#include "Classes/Scenes/MainLayer/TipMarquee.h"
#include "Classes/Scenes/MainLayer/UIMainLayer.h"
#include "Classes/Scenes/MainScene.h"
#include "Classes/Scenes/Pvp/LeaderBoard/UILeaderBorad.h"
#include "Classes/Scenes/Pvp/UIPVPInfo.h"
#include "Classes/Scenes/Recommend/UIRecommend.h"
#include "Classes/Scenes/RewardBox/UIRewardBox.h"
#include "Classes/Scenes/Samuri/UISamuriList.h"
#include "Classes/Scenes/Samuri/UISamuriSyn.h"
#include "Classes/Scenes/Samuri/equip/UIEquipment.h"
#include "Classes/Scenes/Samuri/formation/UISamuriFormation.h"
#include "Classes/Scenes/Title/SelectServerLayer.h"
#include "Classes/Scenes/Title/TitleScene.h"
#include "Classes/Scenes/store/UILotteryCard.h"
#include "Classes/Scenes/store/UIProps.h"
#include "Classes/Scenes/store/UIStore.h"
#include "Classes/Scenes/tutorial/TutorialGuide.h"
#include "Classes/Utilites/LayoutReaderHelper.h"

namespace tarvo {
namespace {

// A menu screen or the guide. `prepare` runs on it once it is read, as to turn a popup into a menu screen.
template <class Screen>
std::function<Node*()> fromLayout(const char* file, void (Screen::*prepare)() = nullptr) {
    // File name and method pointer are captured by value, and only the pointer to the name is
    // kept, so it has to outlive the table, as a string literal does. No layout is read until the
    // returned function is called.
    return [file, prepare] {
        Screen* screen = LayoutReaderHelper::createLayer<Screen>(file);
        // Preparation is skipped when no screen came back, and the null is passed on, so whoever
        // calls the factory has to check its result.
        if (screen && prepare) (screen->*prepare)();
        return screen;
    };
}

}  // namespace

// Fills the tables with factories, not with screens, so building them is cheap and needs no
// layout. An id that is not assigned here has no entry: look it up with find(), because operator[]
// would insert an empty function, and calling that throws std::bad_function_call.
Screens gameScreens() {
    Screens screens;

    // Scenes.
    screens.scenes[SCENE_ID_TITLE] = [](int) { return TitleScene::scene(); };
    // The three entries are identical: the function gets the int that the caller passes, but not
    // the id under which it was found.
    for (const SCENE_ID id : {SCENE_ID_PVE, SCENE_ID_PVP, SCENE_ID_BOSS})
        screens.scenes[id] = GameScene::scene;

    // Home.
    screens.scenes[SCENE_ID_MAIN] = [](int) {
        // The scene parameter is dropped here, as it is for the title; of the scenes in this table
        // only the battle ones receive it.
        return LayoutReaderHelper::createScene<MainScene>("mainScene");
    };
    screens.menus[LAYER_ID_MAIN] = fromLayout<UIMainLayer>("menu_mainLayer");
    // This screen has a close button of its own, which is hidden once the layout is read because
    // the screen is shown here as a menu screen.
    screens.menus[LAYER_ID_FQ] = fromLayout<UIAnoncement>("menu_fq", &UIAnoncement::hideCloseBtn);

    // Stages.
    screens.menus[LAYER_ID_LEVELLIST] = fromLayout<UILevelList>("menu_level");

    // Generals.
    screens.menus[LAYER_ID_SAMURILIST] = fromLayout<UISamuriList>("menu_samuriList");
    // Copies the factory, so the line for the source id has to come first; before it, operator[]
    // would yield an empty function. Each id keeps its own copy: giving one a new factory later
    // does not change the other.
    screens.menus[LAYER_ID_SAMURI_STRENGTH] = screens.menus[LAYER_ID_SAMURILIST];
    screens.menus[LAYER_ID_SAMURI_FORMATION] = fromLayout<UISamuriFormation>("menu_samuriFormation");
    screens.menus[LAYER_ID_SAMURISYN] = fromLayout<UISamuriSyn>("menu_samuriSyn");
    // Also a copy, taken after its source is set. Both ids build the same class from the same
    // layout.
    screens.menus[LAYER_ID_SAMURI_EVO] = screens.menus[LAYER_ID_SAMURISYN];
    screens.menus[LAYER_ID_EQUIP] = fromLayout<UIEquipment>("menu_equipment");
    screens.menus[LAYER_ID_HANDBOOK] = fromLayout<GeneralHandBookLayer>("general_HandBook");

    // Arena, bosses, tower and friends.
    screens.menus[LAYER_ID_PVP] = fromLayout<UIPVPInfo>("menu_pvp_info");
    screens.menus[LAYER_ID_RANK] = fromLayout<UILeaderBorad>("menu_pvp_leaderboard");
    screens.menus[LAYER_ID_BOSS_LIST] = fromLayout<UIBossList>("menu_boss_list");
    screens.menus[LAYER_ID_ENDLESS] = fromLayout<EndLessLayer>("menu_endless");
    screens.menus[LAYER_ID_FRIENDLIST] = fromLayout<UIFriendList>("menu_friendList");
    // Same class and layout as the friend list. The factory takes no argument, so it does not tell
    // the screen which of the two ids was asked for.
    screens.menus[LAYER_ID_FRIEND_APPLY_LIST] = fromLayout<UIFriendList>("menu_friendList");
    screens.menus[LAYER_ID_RECOMMEND] = fromLayout<UIRecommend>("menu_recommend");

    // Shop and rewards.
    screens.menus[LAYER_ID_SHOP] = fromLayout<UIStore>("menu_store");
    screens.menus[LAYER_ID_SHOP_LOTTERY_CARD] = fromLayout<UILotteryCard>("menu_lottery_card");
    screens.menus[LAYER_ID_PROP] = fromLayout<UIProps>("menu_props");
    screens.menus[LAYER_ID_ACHIEVEMENT] = fromLayout<UIAchievement>("menu_achievement");
    screens.menus[LAYER_ID_INFO] = screens.menus[LAYER_ID_ACHIEVEMENT];
    // Screen is deduced from the method pointer here and in the next entry. That works only while
    // the named class declares the method itself: for an inherited one the pointer has the base's
    // type, and the base would be created instead.
    screens.menus[LAYER_ID_DAILYREWARD] = fromLayout("hud_daily_reward", &HUDDailyReward::hideDailyRewardBtn);
    screens.menus[LAYER_ID_REWARDBOX] = fromLayout("menu_rewardBox", &UIRewardBox::becomeMenuScreen);

    // Tutorial.
    screens.tutorialGuide = fromLayout<TutorialGuide>("tutorial_guide");

    return screens;
}

// Lets callers open the server list with nothing but a Node, without including the class of that
// layer.
void showServerList(Node& title, const std::string& accountName) {
    SelectServerLayer::showOn(title, accountName);
}

// gameScreens() does not call this, so it has to be called separately, before the first layout
// that embeds one of these classes is read.
void registerScreenParts() {
    LayoutReaderHelper::registerNodeLoader<SamuriCard, ItemCard, Photo, SamuriInfo>();
    LayoutReaderHelper::registerNodeLoader<MainTop, MainLeft, MainRight, TipMarquee, NumberBadge>();
}

}  // namespace tarvo
