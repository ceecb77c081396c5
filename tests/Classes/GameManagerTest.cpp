// The switches of scene and menu screen, on screens that do nothing but play their roles.
#include "Classes/Manager/GameManager.h"

#include <stdexcept>

#include "Classes/Utilites/DatModule.h"
#include "Classes/Utilites/UpgradablePath.h"
#include "base/Files.h"
#include "engine/resources/FileFinder.h"
#include "engine/resources/FrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::Pair;

GameManager& manager() {
    return GameManager::sharedGameManager();
}

// Plays the main scene's centre pane. It is its own pane, so menu screens become its children, and
// it opens the main menu screen itself once it has entered.
struct Hub final : Node, MenuHost {
    Node* getCenterPane() override { return this; }
    void goToMenu(LAYER_ID id) override {
        marked = id;
        manager().runLayerWithID(id);
    }
    void markMenu(LAYER_ID id) override { marked = id; }
    void onEnterFinished() override { goToMenu(LAYER_ID_MAIN); }

    LAYER_ID marked = LAYER_ID_NONE;
};

// Keeps the id that the manager reports during entry, which shows whether the manager sets it
// before it adds the screen.
struct Shop final : Node {
    void onEnter() override { idOnEntry = manager().getCurrentLayerID(); }
    LAYER_ID idOnEntry = LAYER_ID_NONE;
};

// Always returns the same formation, so a test can compare it with what was sent to the server.
struct Editor final : Node, FormationEditor {
    JsonValue getPlayerFormation() const override { return JsonObject{{"1", JsonObject{{"1", "7"}}}}; }
};

// Counts steps from whatever setStep gives it, so the number shows how far the manager has moved
// it on.
struct Guide final : Node, StepGuide {
    void setStep(const std::string&, int first) override { step = first; }
    void goNextStep() override { ++step; }
    int getCurMinStep() const override { return step; }
    void say(std::string_view) override {}
    int step = 0;
};

struct Pad final : Layer {
    bool init() override {
        setSize({100, 100});
        setTouchEnabled(true);
        return true;
    }
    void onEnter() override { schedule(&Pad::tick); }
    // The count is raised before the comparison, so every touch is counted and claimed.
    bool onTouchBegan(const Touch&) override { return ++touches > 0; }
    void tick() { ++ticks; }
    int touches = 0;
    int ticks = 0;
};

struct BuildFault : std::runtime_error {
    BuildFault() : std::runtime_error("the scene could not be built") {}
};

// How the next scene builder ends: with a scene, with null or with an exception.
enum class Build { Whole, Null, Throw };

// Registers builders for three scenes and a few menu screens. Each builder call is logged in
// `built`, and nextBuild lets a test make one of them fail.
class Switching : public SignedIn {
protected:
    void SetUp() override {
        SignedIn::SetUp();
        Screens screens;
        for (const SCENE_ID id : {SCENE_ID_TITLE, SCENE_ID_MAIN, SCENE_ID_PVE}) {
            screens.scenes[id] = [this, id](int param) -> Scene* {
                // Logged before the outcome is chosen, so a failed build leaves its entry too.
                built.emplace_back(id, param);
                // Set back to Whole as it is read, so a failure strikes once and the next try
                // succeeds.
                switch (std::exchange(nextBuild, Build::Whole)) {
                    case Build::Null: return nullptr;
                    case Build::Throw: throw BuildFault();
                    case Build::Whole: break;
                }
                auto* scene = create<Scene>();
                // The other scenes get no hub, so the manager finds no menu host in them.
                if (id == SCENE_ID_MAIN) scene->addChild(create<Hub>());
                return scene;
            };
        }
        screens.menus[LAYER_ID_MAIN] = create<Node>;
        screens.menus[LAYER_ID_SHOP] = create<Shop>;
        screens.menus[LAYER_ID_SAMURI_FORMATION] = create<Editor>;
        screens.tutorialGuide = create<Guide>;
        manager().setScreens(std::move(screens));
    }

    // A sheet of the test's own, found before the package's.
    void supplySheet(const std::string& name) {
        FileFinder& finder = FileFinder::shared();
        const std::string plist = "<plist><dict><key>texture</key><string>" + name +
                                  ".png</string><key>frames</key><dict/></dict></plist>";
        // The sheet names its texture but has no frames. The texture beside it must be a real
        // image to load, so a portrait from the package is copied.
        writeFileAtomically(home / ("ui/" + name + ".plist"), plist);
        writeFileAtomically(home / ("ui/" + name + ".png"),
                            finder.read("download/wjimage/hwj101.png").value());
        // The paths are put in front of file names as they are. Joining with "" gives the home
        // path the closing slash that the other two already have.
        finder.setSearchPaths({home / "", "res_hd/", "res_hd/layout/"});
    }

    void goTo(SCENE_ID id, int param = kNoSceneParam) {
        manager().runSceneWithID(id, param);
        // A request is not carried out at once. Two seconds leave room for the fade, the loading
        // and the entry of the new scene.
        wait(2);
    }

    std::vector<std::pair<SCENE_ID, int>> built;
    Build nextBuild = Build::Whole;
};

// Goes from main to battle and back. On each change the sheet of the scene left behind must go,
// along with the pictures noted in the data module, while the common sheet stays.
TEST_F(Switching, EachKindOfSceneReleasesWhatTheOtherLoaded) {
    const TextureCache& textures = TextureCache::shared();
    const std::string portrait = getUpgradablePathFromRelativePath("wjimage/hwj101.png");
    const std::string puppet = getUpgradablePathFromRelativePath("wjimage/bwj101.png");
    DatModule& module = DatModule::sharedDatModule();
    supplySheet("cityUI");
    supplySheet("battle");

    goTo(SCENE_ID_MAIN);
    EXPECT_TRUE(textures.find("ui/cityUI.png"));
    // Shown to the end of their scene, so never merely unused.
    show(create<Sprite>(portrait));
    // Marks the portrait for release by its name without the extension. The puppet bwj101 is
    // marked below by its number, 101, in another set.
    module.menuTextureNames.insert("wjimage/hwj101");

    goTo(SCENE_ID_PVE, 1001);
    EXPECT_FALSE(textures.find("ui/cityUI.png") || textures.find(portrait));
    EXPECT_TRUE(textures.find("ui/battle.png") && FrameCache::shared().hasSheet("ui/common.plist"));
    // The battle scene has no hub, so neither a menu host nor a current screen may be left over
    // from the main scene.
    EXPECT_FALSE(manager().mainScene.inRole<MenuHost>() || manager().getCurrentLayer());
    show(create<Sprite>(puppet));
    module.battleSamuriSids.insert(101);

    goTo(SCENE_ID_MAIN);
    EXPECT_FALSE(textures.find("ui/battle.png") || textures.find(puppet));
    EXPECT_TRUE(module.menuTextureNames.empty() && module.battleSamuriSids.empty());
    // The scene before the current one is reported, here the battle between the two visits to
    // main.
    EXPECT_EQ(manager().getLastSceneID(), SCENE_ID_PVE);
    EXPECT_THAT(built,
                ElementsAre(Pair(SCENE_ID_MAIN, -1), Pair(SCENE_ID_PVE, 1001), Pair(SCENE_ID_MAIN, -1)));
}

TEST_F(Switching, ALaterRequestCancelsOneThatIsStillLoading) {
    // The second request comes zero to five frames after the first, so it meets the loading at
    // different stages.
    for (int frames = 0; frames < 6; ++frames) {
        manager().runSceneWithID(SCENE_ID_MAIN);
        for (int i = 0; i < frames; ++i) frame();
        manager().runSceneWithID(SCENE_ID_TITLE);
        goTo(SCENE_ID_TITLE);
        // Main must never be built, and asking twice for the title builds it once. The log is
        // emptied for the next round.
        EXPECT_THAT(std::exchange(built, {}), ElementsAre(Pair(SCENE_ID_TITLE, -1))) << frames;
    }
}

// Its sheets are released before the next scene is built.
TEST_F(Switching, TheLeavingSceneStandsStillAndTakesNoTouch) {
    goTo(SCENE_ID_MAIN);
    // Held weakly, because the pad ends with its scene later in this test.
    const Weak<Pad> pad = show(create<Pad>());
    tap(pad.get());
    manager().runSceneWithID(SCENE_ID_PVE, 1001);
    tap(pad.get());
    EXPECT_EQ(pad->touches, 1);
    const int ticks = pad->ticks;
    // Short enough that the old scene is still there, so its pad can be read; its scheduled tick
    // must not have run in between.
    wait(0.2);
    EXPECT_EQ(pad->ticks, ticks);

    goTo(SCENE_ID_PVE, 1001);
    // A fresh pad in the new scene proves that touches are let through again after the switch.
    tap(show(create<Pad>()));
    EXPECT_EQ(find<Pad>("Pad")->touches, 1);
}

TEST_F(Switching, TheRunningSceneStaysWhenTheNextCannotBeBuilt) {
    allowAssertions();
    goTo(SCENE_ID_MAIN);
    // Neither of these ids has a builder, so the request must leave the scene and its id as they
    // were.
    for (const SCENE_ID id : {SCENE_ID(2), SCENE_ID_BOSS}) {
        goTo(id);
        EXPECT_EQ(manager().getCurrentSceneID(), SCENE_ID_MAIN);
        EXPECT_EQ(manager().getCurrentScene(), find("Hub")->parent());
    }
}

// The alert is handed over before a build that fails. It must outlive that failure, appear on the
// first scene that is really built, and then be used up, so that the return to main shows none.
TEST_F(Switching, TheCarriedAlertWaitsForASceneThatIsBuilt) {
    allowAssertions();
    goTo(SCENE_ID_MAIN);
    for (const Build failure : {Build::Null, Build::Throw}) {
        SCOPED_TRACE(static_cast<int>(failure));
        manager().addAlertOnNextScene("error_20001");
        nextBuild = failure;
        if (failure == Build::Throw) {
            // The exception leaves through the frames that goTo runs. The manager must still work
            // afterwards, as the next request shows.
            EXPECT_THROW(goTo(SCENE_ID_PVE, 1001), BuildFault);
        } else {
            goTo(SCENE_ID_PVE, 1001);
        }
        EXPECT_EQ(manager().getCurrentSceneID(), SCENE_ID_MAIN);

        goTo(SCENE_ID_PVE, 1001);
        EXPECT_EQ(manager().getCurrentSceneID(), SCENE_ID_PVE);
        EXPECT_EQ(alertText(), text("error_20001"));
        goTo(SCENE_ID_MAIN);
        EXPECT_EQ(alertText(), "");
    }
}

TEST_F(Switching, TheCentrePaneHoldsOneScreenOrNoneForAnUnknownId) {
    // There is no main scene yet, so the request is dropped and not kept for later.
    manager().turnToLayerInMainScene(LAYER_ID_SHOP);
    EXPECT_EQ(manager().getCurrentLayerID(), LAYER_ID_NONE);

    goTo(SCENE_ID_MAIN);
    manager().turnToLayerInMainScene(LAYER_ID_SHOP);
    // The shop already sees its own id on entry, so the manager sets the id before it adds the
    // screen.
    EXPECT_EQ(find<Shop>("Hub Shop@100")->idOnEntry, LAYER_ID_SHOP);
    EXPECT_EQ(find("Hub")->children().size(), 1U);

    // An id without a builder still clears the pane: the shop goes and nothing takes its place.
    manager().turnToLayerInMainScene(LAYER_ID(3000));
    EXPECT_TRUE(find("Hub")->children().empty());
    EXPECT_EQ(manager().getCurrentLayer(), nullptr);
}

TEST_F(Switching, TheFormationEditorIsLeftOnlyOnceItsTeamsAreSaved) {
    goTo(SCENE_ID_MAIN);
    manager().turnToLayerInMainScene(LAYER_ID_SAMURI_FORMATION);
    // Without the stored tutorial record, the last check can succeed only through what the save
    // below sets.
    DatModule::sharedDatModule().userData.erase("tutorial");

    // A refused save keeps the editor in place and its menu entry marked, although the shop was
    // asked for.
    traffic.spoil("player.set_embattle", refuse(10001));
    manager().turnToLayerInMainScene(LAYER_ID_SHOP);
    frame();
    EXPECT_TRUE(isShown("Editor"));
    EXPECT_EQ(find<Hub>("Hub")->marked, LAYER_ID_SAMURI_FORMATION);
    // The formation travels as the second argument of the call.
    EXPECT_EQ(traffic.calls("player.set_embattle").at(0).get(1),
              find<Editor>("Editor")->getPlayerFormation());

    // The reply is cut down to a bare success, so the finished tutorial step cannot come from the
    // server's data.
    traffic.spoil("player.set_embattle", editReply([](JsonValue& reply) {
                      reply = JsonValue::parse(R"({"result":[{"data":{"result":1}}]})").value();
                  }));
    manager().turnToLayerInMainScene(LAYER_ID_SHOP);
    frame();
    EXPECT_EQ(manager().getCurrentLayer(), find("Shop"));
    EXPECT_FALSE(isShown("Editor"));
    EXPECT_TRUE(manager().isTutorialDoneBykey("tutorial_formation"));
}

TEST_F(Switching, ASceneHasOneGuideWhichGoesWithIt) {
    manager().goTutorialNextMiniStep();
    manager().hideTutorial();
    EXPECT_FALSE(isShown("Guide"));
    manager().goTutorialNextMiniStep();
    // Hiding the guide does not lose its place: the call after it arrives at step 2.
    EXPECT_EQ(find<Guide>("Guide")->step, 2);

    goTo(SCENE_ID_TITLE);
    EXPECT_EQ(manager().tutorialGuide.inRole<StepGuide>(), nullptr);
}

}  // namespace
}  // namespace tarvo
