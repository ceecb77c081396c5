// Drawing generals by lot, for a ticket or a price.
#include <algorithm>
#include <numeric>

#include "server/core/Call.h"
#include "server/rules/Events.h"
#include "server/rules/Generals.h"
#include "server/rules/Goods.h"

namespace tarvo::server {
namespace {

// Nobody begins with a mere soldier.
constexpr int kFirstDrawRarity = 3;
// Generals of this rarity or above are broadcast with the name of the player who drew them.
constexpr int kAnnouncedRarity = 5;
constexpr int kRecruitBroadcast = 2;

// The "key" of an offer is the number that draw() takes back as its argument. A "ticket_id" of 0
// means that no ticket pays for it.
JsonValue listOffers(Call& call) {
    JsonArray offers;
    for (const Row& offer : call.world.table("slotbase").rows()) {
        offers.emplace_back(JsonObject{
            {"key", offer.id()},
            {"cost_type", offer.number("costtype")},
            {"cost_count", offer.number("cost")},
            {"ticket_id", offer.number("ticket")},
        });
    }
    return JsonObject{{"samurai_shop", std::move(offers)}};
}

// A ticket goes before the price whenever the player owns one. A single ticket covers the whole
// offer, however many draws it has.
void pay(Player& player, const Row& offer) {
    const int ticket = offer.number("ticket");
    const bool hasTicket = ticket != 0 && owned(player, ticket) > 0;
    spend(player, hasTicket ? Goods{ticket, 1} : Goods{offer.number("costtype"), offer.number("cost")});
}

// The odds are weights, and rarities count from 1. With weights 50, 30 and 20, a roll of 65 drops
// to 15 and then to -15, which gives rarity 2. A weight of 0 is never chosen, because it leaves
// the roll above 0.
int rollRarity(Random& dice, const std::vector<int>& odds) {
    int roll = dice.between(1, std::accumulate(odds.begin(), odds.end(), 0));
    int rarity = 0;
    while (roll > 0) roll -= odds.at(rarity++);
    return rarity;
}

// In rising order: the show puts the last general in the middle.
std::vector<int> rollRarities(Player& player, const Row& offer) {
    std::vector<int> rarities(offer.number("draws"));
    for (int& rarity : rarities) rarity = rollRarity(player.world().dice(), offer.numbers("odds"));
    std::ranges::sort(rarities);
    const int firstTimeFloor = player.countedEver(event::kDraw) == 0 ? kFirstDrawRarity : 0;
    // Raising the last, highest entry keeps the order rising: 1, 2, 2 with a sure 4 becomes 1, 2,
    // 4. The floor for a first draw also lifts one general, not all of them.
    rarities.back() = std::max({rarities.back(), offer.number("sure"), firstTimeFloor});
    return rarities;
}

int pickGeneral(World& world, int rarity) {
    std::vector<int> sids;
    for (const Row& general : world.table("wjbase").rows()) {
        if (general.number("rare") == rarity) sids.push_back(general.id());
    }
    // A rarity that no general has is refused here, before the dice would pick from an empty list.
    require(!sids.empty(), kUnknownId);
    return world.dice().pick(sids);
}

JsonValue draw(Call& call) {
    const Row offer = call.world.table("slotbase").at(call.number(0));
    // Room is needed for all the draws at once and is checked before paying, so an offer of 10 is
    // refused with 9 places free.
    require(roomForGenerals(call.player) >= offer.number("draws"), kNoRoomForGenerals);
    pay(call.player, offer);
    // The rarities are all rolled before the loop body first runs. The floor for a first draw
    // depends on that, since the body raises the very count it looks at.
    for (const int rarity : rollRarities(call.player, offer)) {
        const int sid = pickGeneral(call.world, rarity);
        addGeneral(call.player, sid);
        call.player.count(event::kDraw);
        if (rarity >= kAnnouncedRarity) call.world.broadcast(kRecruitBroadcast, call.player.name(), sid);
    }
    return {};
}

}  // namespace

void registerLottery(Registry& registry) {
    registry.calls["shop.get_samurai_shop"] = listOffers;
    registry.calls["shop.buy_samurai_shop"] = draw;
}

}  // namespace tarvo::server
