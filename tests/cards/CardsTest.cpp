/*
 * Shows general, item and portrait cards in a launched game and checks what the player would see.
 * A test gets a card from GamePlayerMgr or the layout reader, shows it, changes it through its own
 * methods and then looks up labels, frames and textures by selector. The cards draw on the records
 * and tables of DatModule, so a test that needs special data changes those first and then makes or
 * refills the card.
 */
#include "Classes/Constants/ResId.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Model/ItemCard.h"
#include "Classes/Model/Photo.h"
#include "Classes/Model/SamuriCard.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "Classes/Utilites/UpgradablePath.h"
#include "engine/resources/FrameCache.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

constexpr const char* kGuanYu = "201";
constexpr const char* kBun = "1001";
constexpr const char* kDragonBlade = "5008";

class Cards : public Bare {
protected:
    static SpriteFrame* sheetFrame(std::string_view name) { return FrameCache::shared().find(name); }
    static Texture* download(std::string_view file) {
        return FrameCache::shared().picture(getUpgradablePathFromRelativePath(file))->texture();
    }
    SpriteFrame* frameOf(std::string_view selector) const { return find<Sprite>(selector)->frame(); }

    // Gives the left edge of each mark in child order, so one comparison checks both how many
    // marks there are and how far apart they stand.
    std::vector<float> marksIn(std::string_view selector) const {
        std::vector<float> lefts;
        for (Node* mark : find(selector)->children()) lefts.push_back(mark->boundsInParent().origin.x);
        return lefts;
    }

    // The cast opens the shared table itself, not a copy, so a card sees the change the next time
    // it is refilled.
    static JsonValue& itemRow(std::string_view id) {
        return const_cast<JsonValue&>(getUnitByID(&DatModule::itembase, id));
    }

    // The record must be in place before the card is made from it. Its key 7 is the uid, 201 the
    // sid that leads to the general, and the evorank of 2 gives two stars.
    SamuriCard* showOwnGuanYu() {
        JsonValue& record = DatModule::sharedDatModule().userData["samurai"]["7"];
        record["sid"] = 201;
        record["evorank"] = 2;
        return show(GamePlayerMgr::getSamuriCardNode("7"));
    }
};

// Notes the text of the sender's user object, which shows both that the handler ran and which
// object came with the tap.
struct TapCounter : Object {
    void onTap(Object* sender) { taps.push_back(textOf(as<Node>(sender)->userObject())); }
    std::vector<std::string> taps;
};

TEST_F(Cards, AGeneralShowsHisRarityRankAndCost) {
    SamuriCard* card = showOwnGuanYu();

    EXPECT_EQ(textOf("#m_SamuriName"), "Guan Yu");
    EXPECT_EQ(find<Sprite>("#m_samuriImg")->texture(), download("wjimage/wj201.png"));
    EXPECT_EQ(frameOf("#m_SamuriBackbg"), sheetFrame("ui_samuri_card_bg_r5.png"));
    EXPECT_EQ(frameOf("#m_SamuriForbg"), sheetFrame("ui_samuri_card_fg_r5.png"));
    EXPECT_EQ(frameOf("#m_samuriSolderTypeIcon"), sheetFrame("ui_samuri_type_cavalery.png"));
    EXPECT_THAT(marksIn("#m_samuriEvoContainer"), testing::ElementsAre(0, 24));
    const std::vector<float> points = marksIn("#m_samuriPointContainer");
    ASSERT_EQ(std::ssize(points), card->getSamuri()->getSamuriCost());
    EXPECT_EQ(points[2], 32);
    // Inside the fixture a plain textOf() takes a selector; the qualified name picks the function
    // that reads an object.
    EXPECT_EQ(tarvo::textOf(card->userObject()), "7");

    card->hideSamuriName();
    EXPECT_FALSE(isShown("#m_SamuriName"));
    // The card is refilled from its own uid object, so the call must cope with an argument that
    // the card itself holds. It also brings the hidden name back.
    card->revalidateSamuri(card->getSamuriUid());
    EXPECT_TRUE(isShown("#m_SamuriName"));
    EXPECT_EQ(tarvo::textOf(card->getSamuriUid()), "7");
}

TEST_F(Cards, RefilledBySidItHasNoUidAndNoStars) {
    SamuriCard* card = showOwnGuanYu();
    // A sid names the general but no record of the player's, so the uid and the stars of the
    // earlier filling must go.
    card->revalidateSamuriBySid(kGuanYu);

    EXPECT_EQ(card->getSamuriUid(), nullptr);
    EXPECT_THAT(marksIn("#m_samuriEvoContainer"), testing::IsEmpty());
}

TEST_F(Cards, AGeneralWhoCannotBeMadeLeavesAnEmptyCard) {
    SamuriCard* card = showOwnGuanYu();
    // No general has the uid 0. The card was filled before, so this checks that picture, marks and
    // user object are cleared and not left over.
    card->revalidateSamuri("0");

    EXPECT_EQ(card->getSamuri(), nullptr);
    EXPECT_EQ(card->getSamuriUid(), nullptr);
    EXPECT_EQ(card->userObject(), nullptr);
    EXPECT_EQ(frameOf("#m_samuriImg"), nullptr);
    EXPECT_THAT(marksIn("#m_samuriPointContainer"), testing::IsEmpty());
    EXPECT_EQ(GamePlayerMgr::getSamuriImgFrameBySid(0), nullptr);
}

TEST_F(Cards, APortraitHoldsOneHeadAndKeepsItForSidZero) {
    auto* photo = show(as<Photo>(LayoutReaderHelper::createNode("node_photo")));
    // The head of 110 must replace that of 201 instead of lying on top of it, and the 0 at the end
    // must change nothing.
    for (const int sid : {201, 110, 0}) photo->revalidate(sid);

    const std::vector<Sprite*> heads = find("#m_playerPhoto")->childrenOfType<Sprite>();
    ASSERT_EQ(heads.size(), 1U);
    EXPECT_EQ(heads[0]->texture(), download("wjimage/hwj110.png"));
    EXPECT_EQ(frameOf("#m_playerPhoto"), sheetFrame("ui_samuriNode_bg2_r2.png"));
}

TEST_F(Cards, OnlyBattleFiguresAreNotedForRelease) {
    EXPECT_EQ(GamePlayerMgr::getSamuriPhotoFrameBySid(101)->texture(), download("wjimage/hwj101.png"));
    // Both calls return a picture, but only this one adds its sid to battleSamuriSids, so 101 is
    // absent from the list.
    EXPECT_EQ(GamePlayerMgr::getSamuriBattleImgFrameBySid(102)->texture(), download("wjimage/bwj102.png"));
    EXPECT_THAT(DatModule::sharedDatModule().battleSamuriSids, testing::ElementsAre(102));
}

TEST_F(Cards, AnItemKeepsItsNameWhateverTheNameLineShows) {
    ItemCard* card = show(GamePlayerMgr::getItemCardNode(kDragonBlade));
    EXPECT_EQ(frameOf("#m_propsRare"), sheetFrame("ui_frame_props_fg4.png"));

    // An empty name only hides the line. The card still knows its item, so the next count writes
    // the full name again with *12 behind it.
    card->setItemName("");
    EXPECT_FALSE(isShown("#m_nameSlip"));
    card->setItemCount(12);
    EXPECT_EQ(textOf("#m_ItemName"), "Dragon Blade*12");

    card->setItemSelectedState();
    // The id 0 leaves the text and the selection mark standing, and the count of 3 that follows is
    // not written. Only a real item, shown further down, replaces the name and clears the mark.
    card->showItem("0");
    card->setItemCount(3);
    EXPECT_EQ(textOf("#m_ItemName"), "Dragon Blade*12");
    EXPECT_TRUE(isShown("#m_SelectedSpr"));

    card->showItem(kBun);
    EXPECT_EQ(textOf("#m_ItemName"), "Steamed Bun");
    EXPECT_FALSE(isShown("#m_SelectedSpr"));
}

TEST_F(Cards, APriceComesWithOrWithoutItsCurrency) {
    ItemCard* card = show(GamePlayerMgr::getItemCardNode(kBun));
    card->setPrice("250");
    // Without a currency the price stays and only the icon is hidden; setting one later brings the
    // icon back.
    card->setCostType(ItemCard::kNoCostType);
    EXPECT_EQ(textOf("#m_ItemPrice"), "250");
    EXPECT_FALSE(isShown("#m_costType"));

    card->setCostType(RES_ID_GOLD);
    EXPECT_EQ(frameOf("#m_costType"), sheetFrame("ui_res_gold.png"));
}

TEST_F(Cards, AnItemsPictureMayBeAHeadUnchangedOrMissing) {
    allowMissing();
    ItemCard* card = show(GamePlayerMgr::getItemCardNode(kBun));
    // Rewrites the image in the item's row and refills the same card, so the order of the calls
    // below matters: 0 keeps the head set just before it, while a name without a picture leaves
    // none.
    const auto pictureFor = [&](const char* image) -> Texture* {
        itemRow(kBun)["image"] = image;
        card->revalidate();
        const auto* picture = as<Sprite>(card->photo()->normalImage());
        return picture ? picture->texture() : nullptr;
    };

    EXPECT_EQ(pictureFor("hwj201"), download("wjimage/hwj201.png"));
    EXPECT_FLOAT_EQ(card->photo()->boundsInParent().size.width, 80);
    EXPECT_EQ(pictureFor("0"), download("wjimage/hwj201.png"));
    EXPECT_EQ(pictureFor("lost"), nullptr);
}

TEST_F(Cards, ATapOnThePictureReachesItsHandler) {
    ItemCard* card = show(GamePlayerMgr::getItemCardNode(kBun));
    const Ref<TapCounter> counter = create<TapCounter>();
    card->setPhotoHandler(counter.get(), &TapCounter::onTap, create<StringObject>("3"));

    tap("#m_Photo");
    EXPECT_THAT(counter->taps, testing::ElementsAre("3"));
}

// Builds on Scenario and launches in the test body, since the language has to be set before the
// launch.
class CardsIn : public Scenario, public testing::WithParamInterface<const char*> {};

TEST_P(CardsIn, EveryItemAndGeneralHasAPictureAndANameThatFits) {
    options.language = GetParam();
    launchBare();

    ItemCard* item = show(GamePlayerMgr::getItemCardNode(kBun));
    // One card serves all the rows, so a picture left from the row before could hide a missing one
    // only where the card keeps it. The count of 99999 makes the name line long before it is
    // measured.
    for (const JsonValue& row : getRows(&DatModule::itembase)) {
        item->showItem(row["id"].asString());
        item->setItemCount(99999);
        EXPECT_NE(item->photo()->normalImage(), nullptr) << item->getItemIID();
        EXPECT_FALSE(find<Label>("#m_ItemName")->overflows()) << item->getItemName();
    }

    // The uid 0 gives an empty card, which is then filled by sid for each general. Unlike an
    // item's name, a general's must also stay on a single line.
    SamuriCard* general = show(GamePlayerMgr::getSamuriCardNode("0"));
    for (const JsonValue& row : getRows(&DatModule::wjbase)) {
        general->revalidateSamuriBySid(row["id"].asString());
        const Label* name = find<Label>("#m_SamuriName");
        EXPECT_NE(find<Sprite>("#m_samuriImg")->frame(), nullptr) << name->string();
        EXPECT_TRUE(name->lineCount() == 1 && !name->overflows()) << name->string();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CardsIn, testing::Values("en", "sc", "tc", "jp"));

}  // namespace
}  // namespace tarvo
