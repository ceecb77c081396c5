/*
 * Plays a new account through its one-time choices, a name and a kingdom, and through paying for
 * shop orders. Tests send calls to the server and compare the exact refusal code or the player's
 * state afterwards. An accepted choice cannot be made again, so bad input is tried first on the
 * same account.
 */
#include "tests/server/ServerTest.h"

namespace tarvo::server {
namespace {

class Newcomer : public ServerTest {
protected:
    Newcomer() : ServerTest("") {}

    // Opens a fresh order on each use, so sending one receipt twice tests the receipt and not a
    // repeated order.
    JsonArray order(const char* product, const JsonValue& receipt) {
        const JsonValue id = client.call("shop.buy_item", {product}).get("tid");
        return JsonArray(1, JsonObject{{"tid", id}, {"receipt", receipt}});
    }
};

TEST_F(Newcomer, TakesOneNameThatIsFreeAndFits) {
    TestClient other(server.port());
    other.enter("other");
    other.call("player.set_name", {"Mengde"});

    // MENGDE clashes with the other player's Mengde because names are compared without regard to
    // case.
    const std::pair<const char*, int> refused[] = {
        {"", 12001}, {"  ", 12001}, {"ThirteenChars", 12002}, {"MENGDE", 12003}, {"two\nlines", 12005}};
    for (const auto& [name, code] : refused) EXPECT_EQ(refusal("player.set_name", {name}), code) << name;

    // Twelve characters but 36 bytes in UTF-8, so the limit counts characters. It also shows that
    // the refusals above did not use up the one name.
    succeed("player.set_name", {"一二三四五六七八九十百千"});
    EXPECT_EQ(user()["name"], "一二三四五六七八九十百千");
    EXPECT_EQ(refusal("player.set_name", {"Again"}), 12004);
}

// Other players would see these blank, reversed or broken.
TEST_F(Newcomer, TakesNoNameThatHidesOrTurnsItsText) {
    // A hidden character amid visible text gives 12005, but a name with nothing visible left
    // counts as empty: U+00AD is 12005 inside "ab" and 12001 alone.
    const std::pair<const char*, int> refused[] = {
        {"\u202Eevil", 12005},      {"a\u0085b", 12005},
        {"a\u2028b", 12005},        {"a\u2029b", 12005},
        {"a\u2002b", 12005},        {"a\u205Fb", 12005},
        {"a\u00ADb", 12005},        {"a\u200Db", 12005},
        {"\u2066Cao\u2069", 12005}, {"a\u061Cb", 12005},
        {"a\u200Eb", 12005},        {"a\U000E0041", 12005},
        {"\u00AD", 12001},          {"\u200B\u200C\u200D", 12001},
        {"\uFEFF", 12001},          {"\u3000\u3000", 12001},
        {"\u00A0", 12001},          {"\u3164", 12001},
        {" \u2800 ", 12001},        {"\u3000一二三四五六七八九十百千万", 12002},
    };
    for (const auto& [name, code] : refused) {
        EXPECT_EQ(refusal("player.set_name", {name}), code) << testing::PrintToString(std::string(name));
    }

    const char* taken[] = {"さくら",    "曹孟德",       "Zhuge Liang", "Zoë",
                           "サクラ 桜", "Liu\u3164Bei", "刘\u3000备",  "Liu\u00A0Bei"};
    for (std::size_t i = 0; i < std::size(taken); ++i) {
        // A player can be named only once, so each name needs its own.
        TestClient player(server.port());
        player.enter("player " + std::to_string(i));
        EXPECT_EQ(player.call("player.set_name", {taken[i]})["result"], 1) << taken[i];
    }
}

// As the plain space does, the spaces that input methods type come off the ends and stay inside.
TEST_F(Newcomer, TakesTheWideSpacesAsThePlainOne) {
    // The ends are stripped before the length is checked: of 18 characters sent, the 12 that stay,
    // inner space included, just fit.
    succeed("player.set_name", {"\u3000 一二三四五六\u3000七八九十百\u00A0\u3000\u00A0 "});
    EXPECT_EQ(user()["name"], "一二三四五六\u3000七八九十百");
}

TEST_F(Newcomer, JoinsOneKingdomWhoseGeneralLeadsTheTeam) {
    EXPECT_EQ(refusal("player.set_area", {"4"}), kUnknownId.code);
    succeed("player.set_area", {"2"});
    EXPECT_EQ(user()["city"], 2);
    EXPECT_EQ(user()["embattle"]["1"]["2"], generalOf(209));
    EXPECT_EQ(user()["embattle_icon"], generalOf(209));
    EXPECT_EQ(refusal("player.set_area", {"1"}), 12004);
}

TEST_F(Newcomer, AReceiptPaysOneOrderOfItsOwnAmount) {
    const JsonValue receipt = client.form("/receipt_melka.php", {{"amount", "6"}}).get("data")["receipt"];
    const int gold = user()["gold"].asInt();
    EXPECT_EQ(refusal("shop.finish_order", order("1", "forged")), 50111);
    // A receipt for 6 does not pay for item 2, and the refusal must leave it unspent for the next
    // call.
    EXPECT_EQ(refusal("shop.finish_order", order("2", receipt)), 50102);
    succeed("shop.finish_order", order("1", receipt));
    EXPECT_EQ(user()["gold"], gold + 60);
    EXPECT_EQ(refusal("shop.finish_order", order("1", receipt)), 50112);
}

}  // namespace
}  // namespace tarvo::server
