/*
 * Feeds oversized replies into the data tree through the lock button and checks that the roster
 * and the whole tree stop at their bounds while the lock itself still goes through. lockWith
 * alters the next reply, and expectInStepWithout removes the surplus again before the rest is
 * compared with the server.
 */
#include <fmt/core.h>

#include "Classes/Utilites/DatModule.h"
#include "tests/scenarios/generals/GeneralsScreen.h"
#include "tests/support/system/Trees.h"

namespace tarvo {
namespace {

class Roster : public GeneralsScreen {
protected:
    // The reply to the next tap on the lock button gets `spoil` too.
    void lockWith(std::function<void(JsonValue& delta)> spoil) {
        // The button sends lock or unlock according to the present state, so the method to alter
        // has to be worked out before the tap.
        const bool locked = data("samurai." + generalOf(402) + ".islock").asInt() == 1;
        traffic.spoil(locked ? "samurai.unlock" : "samurai.lock",
                      editResponse([spoil](JsonValue& response) { spoil(response["base_data"]); }));
        tap("#onPressLockSamuri");
    }

    // Once what the spoiled replies added is gone, the rest is as the server has it.
    void expectInStepWithout(const char* branch, const std::function<bool(const std::string&)>& added) {
        JsonValue& tree = DatModule::sharedDatModule().userData;
        // An empty branch stands for the whole tree.
        JsonValue& members = *branch == '\0' ? tree : tree[branch];
        // The loop runs over a copy, because erasing from the object being walked would invalidate
        // the iteration.
        const JsonValue before = data(branch);
        for (const auto& [key, value] : before.asObject()) {
            if (added(key)) members.erase(key);
        }
        expectInStep();
    }
};

TEST_F(Roster, NumberedKeysInAReplyFillTheRosterToItsBoundAndTheGeneralStillChanges) {
    open(LAYER_ID_SAMURILIST);
    choose(402);
    lockWith([](JsonValue& delta) {
        // Twice as many keys as fit, so the bound is sure to be hit.
        for (std::size_t i = 0; i < 2 * DatModule::kMaxObjectMembers; ++i)
            delta["samurai"][std::to_string(i)] = 0;
    });

    EXPECT_EQ(data("samurai").size(), DatModule::kMaxObjectMembers);
    EXPECT_EQ(data("samurai." + generalOf(402) + ".islock"), 1);
    open(LAYER_ID_MAIN);
    open(LAYER_ID_SAMURILIST);
    EXPECT_EQ(textOf("#m_SamuriCount"), "10000/60");
    for (const LAYER_ID screen : {LAYER_ID_SAMURI_FORMATION, LAYER_ID_SAMURISYN}) {
        open(screen);
        EXPECT_TRUE(isShown("SamuriListNode")) << screen;
    }
    open(LAYER_ID_MAIN);
    // The server's keys have six digits.
    expectInStepWithout("samurai", [](const std::string& uid) { return uid.size() < 6; });
}

TEST_F(Roster, AnArrayOfZerosForTheRosterAddsNoMoreGeneralsThanItsBound) {
    open(LAYER_ID_SAMURILIST);
    choose(402);
    lockWith([](JsonValue& delta) { delta["samurai"] = JsonArray(2 * DatModule::kMaxObjectMembers, 0); });

    EXPECT_EQ(data("samurai").size(), DatModule::kMaxObjectMembers);
    EXPECT_EQ(data("samurai.0"), 0);
    // The generals already there count towards the bound: 20 of them leave room for 9,980 zeros,
    // at indexes 0 to 9979.
    EXPECT_EQ(data("samurai.9979"), 0);
    EXPECT_TRUE(data("samurai.9980").isNull());
    open(LAYER_ID_MAIN);
    open(LAYER_ID_SAMURILIST);
    EXPECT_EQ(textOf("#m_SamuriCount"), "10000/60");
}

TEST_F(Roster, NewKeysInEveryReplyFillTheTreeToItsBoundAndNoFurther) {
    open(LAYER_ID_SAMURILIST);
    choose(402);
    for (int reply = 0; reply < 4; ++reply) {
        lockWith([reply](JsonValue& delta) {
            for (int list = 0; list < 16; ++list)
                delta[fmt::format("junk{}.{}", reply, list)] = JsonArray(10'000, 0);
        });
        // Replies 0 and 2 lock the general and 1 and 3 unlock him, so the wanted change still gets
        // through when the junk no longer fits.
        EXPECT_EQ(data("samurai." + generalOf(402) + ".islock"), reply % 2 == 0 ? 1 : 0) << reply;
    }

    // The four replies offer 4 * 16 * 10,000 = 640,000 zeros; the tree takes them up to its bound
    // exactly.
    EXPECT_EQ(valuesIn(data()), DatModule::kMaxTreeNodes);
    expectInStepWithout("", [](const std::string& key) { return key.starts_with("junk"); });
}

}  // namespace
}  // namespace tarvo
