#include "server/rules/Generals.h"
#include "tests/server/ServerTest.h"

namespace tarvo::server {
namespace {

class Crafts : public ServerTest {
protected:
    std::string recruit(int sid, int level = 1, int evorank = 0) {
        std::string uid;
        arrange([&](Player& player) { uid = addGeneral(player, sid, level, evorank); });
        return uid;
    }
};

TEST_F(Crafts, WhatBreaksARuleIsRefusedAndCostsNothing) {
    const std::string target = generalOf(402);
    const std::string spare = generalOf(502);
    const std::string chief = generalOf(212);
    const std::string perfect = recruit(502, 30, 1);
    succeed("player.set_embattle_icon", {chief});
    const struct {
        const char* method;
        JsonArray arguments;
        int code;
    } cases[] = {
        {"samurai.merge", {target, JsonArray{}}, 40016},
        {"samurai.merge", {target, JsonArray{spare, target}}, kBadArgument.code},
        {"samurai.merge", {target, JsonArray{spare, spare}}, kNoSuchGeneral.code},
        {"samurai.merge", {target, JsonArray{spare, generalOf(401)}}, 40301},
        {"samurai.merge", {target, JsonArray{spare, generalOf(204)}}, 40301},
        {"samurai.merge", {target, JsonArray{spare, chief}}, 40007},
        {"samurai.merge", {perfect, JsonArray{spare, generalOf(504)}}, 40302},
        {"samurai.purge", {target, spare}, 40022},
        {"samurai.purge", {target, target}, kBadArgument.code},
        {"samurai.purge", {perfect, spare}, 40303},
        {"pack.compose", {"106", "0"}, 40304},
        {"pack.compose", {"107", "0"}, kNotEnoughItems.code},
        {"pack.compose", {"101", "2"}, kBadArgument.code},
    };
    for (const auto& each : cases) EXPECT_EQ(refusal(each.method, each.arguments), each.code) << each.method;

    arrange([](Player& player) { player.user()["coin"] = 0; });
    EXPECT_EQ(refusal("samurai.merge", {target, JsonArray{spare, generalOf(504)}}), kNotEnoughCoin.code);
    EXPECT_EQ(refusal("samurai.purge", {target, recruit(402)}), kNotEnoughCoin.code);
    EXPECT_EQ(refusal("pack.compose", {"101", "0"}), kNotEnoughCoin.code);
}

TEST_F(Crafts, AMaterialsEquipmentReturnsToThePack) {
    const std::string material = generalOf(502);
    succeed("samurai.samurai_equip", {material, stackOf(5001)});
    succeed("samurai.merge", {generalOf(402), JsonArray{material, generalOf(504)}});
    EXPECT_EQ(tree()["pack"][stackOf(5001)]["ie"], 0);
}

}  // namespace
}  // namespace tarvo::server
