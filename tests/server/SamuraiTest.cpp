/*
 * Calls the services for generals as a client does and checks their refusals, the lock and the
 * collection. The refusals go through refusal, which also compares the player before and after, so
 * a code alone is not enough to pass.
 */
#include "server/rules/Generals.h"
#include "tests/server/ServerTest.h"

namespace tarvo::server {
namespace {

class Samurai : public ServerTest {};

TEST_F(Samurai, OnlyOnesOwnGeneralsAndFittingItemsAreTaken) {
    // This general wears nothing, which is why the unload in the last case is refused.
    const std::string bare = generalOf(402);
    const struct {
        const char* method;
        JsonArray arguments;
        int code;
    } cases[] = {
        {"samurai.lock", {"404"}, kNoSuchGeneral.code},
        {"player.set_embattle_icon", {"0"}, kNoSuchGeneral.code},
        {"samurai.forge", {"404", stackOf(3011)}, kNoSuchGeneral.code},
        {"samurai.forge", {bare, "404"}, kNoSuchItem.code},
        {"samurai.forge", {bare, stackOf(5001)}, 40101},
        {"samurai.samurai_equip", {bare, stackOf(3011)}, kNoSuchItem.code},
        {"samurai.samurai_equip", {bare, stackOf(5008)}, 40102},
        {"samurai.samurai_unload", {bare}, 40103},
    };
    for (const auto& each : cases) EXPECT_EQ(refusal(each.method, each.arguments), each.code) << each.method;
}

TEST_F(Samurai, ALockKeepsAGeneralFromBeingMergedUntilItIsLifted) {
    const std::string material = generalOf(502);
    // Built once and sent twice, so lifting the lock is the only difference between the refused
    // merge and the accepted one.
    const JsonArray merge{generalOf(402), JsonArray(1, material)};
    succeed("samurai.lock", {material});
    EXPECT_EQ(tree()["samurai"][material]["islock"], 1);
    EXPECT_EQ(refusal("samurai.merge", merge), 40301);
    succeed("samurai.unlock", {material});
    EXPECT_EQ(tree()["samurai"][material]["islock"], 0);
    succeed("samurai.merge", merge);
    EXPECT_FALSE(tree()["samurai"].has(material));
}

TEST_F(Samurai, AGeneralWhoIsGoneStaysCollected) {
    const JsonValue before = succeed("samurai.get_samurai_collect");
    // The key is captured before the general goes. The collection is then compared whole with the
    // earlier answer, so neither a lost entry nor an altered one would pass.
    arrange([uid = generalOf(402)](Player& player) { removeGeneral(player, uid); });
    EXPECT_EQ(succeed("samurai.get_samurai_collect"), before);
}

}  // namespace
}  // namespace tarvo::server
