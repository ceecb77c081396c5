// Timed explorations: three slots, of which one runs at a time and each rises in level with use.
#include <algorithm>

#include "server/core/Call.h"
#include "server/rules/Events.h"
#include "server/rules/Goods.h"

namespace tarvo::server {
namespace {

constexpr ErrorCode kAlreadyExploring{36001};
constexpr ErrorCode kNotExploring{36002};
constexpr ErrorCode kStillExploring{36003};

constexpr const char* kSlots[] = {"1", "2", "3"};
constexpr int kIdle = 0;
constexpr int kExploring = 1;
// Part minutes are free: clearCountdown rounds down.
constexpr int kSecondsPerGold = 60;

// The slot that a call names.
class Slot {
public:
    explicit Slot(Call& call) : m_world(call.world), m_type(call.number(0)) {
        // Checked through get before the record is taken, so that an unknown slot number is
        // refused without adding an entry to the player's tree.
        require(call.player.tree.get("adventure").has(key()), kUnknownId);
        m_record = &call.player.tree["adventure"][key()];
    }

    std::string key() const { return std::to_string(m_type); }
    JsonValue& operator[](std::string_view member) { return (*m_record)[member]; }
    int number(std::string_view member) const { return m_record->get(member).asInt(); }

    // Empty when the table has no such level, which is how gainExperience notices the top one.
    std::optional<Row> rowOfLevel(int level) const {
        for (const Row& row : m_world.table("adv").rows()) {
            if (row.number("type") == m_type && row.number("level") == level) return row;
        }
        return std::nullopt;
    }

    Row row() const {
        const auto found = rowOfLevel(number("level"));
        require(found.has_value(), kUnknownId);
        return *found;
    }

    // Refuses the call unless the slot explores.
    int secondsLeft() const {
        require(number("status") == kExploring, kNotExploring);
        // Started at 1000 with a countdown of 600, the slot has 150 seconds left at 1450, and 0
        // from 1600 on.
        return std::max(number("explore_time") + row().number("countdown") - m_world.now(), 0);
    }

    void rest() {
        (*this)["status"] = kIdle;
        (*this)["explore_time"] = 0;
    }

private:
    World& m_world;
    int m_type;
    // Points into the player's tree, so writes through the slot change the player directly. A
    // pointer, as it can be set only after the check in the constructor.
    JsonValue* m_record = nullptr;
};

JsonValue get(Call& call) {
    return call.player.tree.get("adventure");
}

JsonValue explore(Call& call) {
    Slot slot(call);
    // A trip that is over but not collected still has the status of exploring, so it blocks all
    // slots until collect or cancel.
    for (const auto& [key, record] : call.player.tree.get("adventure").asObject()) {
        require(record["status"] == kIdle, kAlreadyExploring);
    }
    require(slot.number("times") < slot.row().number("times"), kNoTriesLeft);
    increase(slot["times"], 1);
    slot["status"] = kExploring;
    slot["explore_time"] = call.world.now();
    return {};
}

JsonValue clearCountdown(Call& call) {
    Slot slot(call);
    const int secondsLeft = slot.secondsLeft();
    // 150 seconds cost 2 gold; with less than a minute left nothing is spent.
    if (secondsLeft >= kSecondsPerGold) spend(call.player, {kGold, secondsLeft / kSecondsPerGold});
    // Moves the start back by the time left, here from 1000 to 850, so the countdown ends now. The
    // slot keeps exploring until it is collected.
    increase(slot["explore_time"], -secondsLeft);
    return {};
}

void gainExperience(Player& player, Slot& slot) {
    // Trips are counted over the slot's whole life and not reset by a new level, so "trips" in the
    // table is a running total. A trip raises the level by one at most.
    JsonValue& trips = player.hidden["trips"][slot.key()];
    increase(trips, 1);
    const auto next = slot.rowOfLevel(slot.number("level") + 1);
    if (next && trips.asInt() >= next->number("trips")) increase(slot["level"], 1);
}

JsonValue collect(Call& call) {
    Slot slot(call);
    require(slot.secondsLeft() == 0, kStillExploring);
    // Read before gainExperience, so the finds belong to the level that was explored.
    const GoodsList finds = parseGoods(slot.row().text("finds"));
    const Goods found = call.world.dice().pick(finds);
    grant(call.player, found);
    slot.rest();
    gainExperience(call.player, slot);
    call.player.count(event::kExplore);
    return JsonObject{{"bonus", toDropObject({found})}};
}

// The try stays spent.
JsonValue cancel(Call& call) {
    Slot slot(call);
    require(slot.number("status") == kExploring, kNotExploring);
    slot.rest();
    return {};
}

void addSlots(Player& player) {
    for (const char* key : kSlots) {
        JsonValue& record = player.tree["adventure"][key];
        // Leaves the slots of a saved player alone, since newPlayer has copied them by now.
        if (record.isNull()) {
            record = JsonObject{{"status", kIdle}, {"level", 1}, {"times", 0}, {"explore_time", 0}};
        }
    }
}

void resetTries(Player& player) {
    // Only the tries are reset; a trip that runs over midnight goes on.
    for (auto& [key, record] : player.tree["adventure"].makeObject()) record["times"] = 0;
}

}  // namespace

void registerAdventure(Registry& registry) {
    registry.calls["adventure.get"] = get;
    registry.calls["adventure.explore"] = explore;
    registry.calls["adventure.clear_cd"] = clearCountdown;
    registry.calls["adventure.collect"] = collect;
    registry.calls["adventure.cancel"] = cancel;
    registry.onNewPlayer.push_back(addSlots);
    registry.onNewDay.push_back(resetTries);
}

}  // namespace tarvo::server
