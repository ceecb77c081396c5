/*
 * Joins two sources for each goal: the server's entry, with status and progress, and the row of
 * the local table, with name and bonus. fill() stores the entries by id and builds the display
 * order, which unlist() shortens and markReached() leaves alone. show() draws one goal into a cell
 * and hands back a bare button; the caller then decides between offerClaim() and offerErrand() and
 * adds its own handler.
 */
#include "Classes/Scenes/Achievement/GoalList.h"

#include <fmt/core.h>

#include <algorithm>

#include "Classes/Components/Makers.h"
#include "Classes/Model/ItemCard.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "engine/core/Values.h"
#include "engine/scene/ProgressBar.h"
#include "engine/widgets/ControlButton.h"

namespace tarvo {
namespace {

// These must match the child tags in the row's layout, since show() looks the children up by them.
enum CellTag { kCard = 1, kName = 2, kRewards = 3, kButton = 4, kProgress = 5, kTrack = 7 };

GoalStatus statusOf(const JsonValue& entry) {
    return static_cast<GoalStatus>(entry["status"].asInt());
}

std::string rewardsText(const JsonValue& row) {
    const std::vector<std::string> items = split(row["bonus"].asString(), ",");
    std::vector<std::string> counts = split(row["count"].asString(), ",");
    // Gives each item a count, so that the loop can index both lists alike. Items "a,b" with count
    // "5" leave an empty second count, which is shown as 0.
    counts.resize(items.size());

    std::string text = getString("achiv_itemlist") + " ";
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string name = getString(getUnitByID(&DatModule::itembase, items[i])["name"].asString());
        text += fmt::format("{}*{} ", name, counts[i].empty() ? "0" : counts[i]);
    }
    return text;
}

void showProgress(Node& cell, int current, int target) {
    cell.childByTag<Label>(kProgress)->setString(
        fmt::format("{} {}/{}", getString("achiv_progress"), current, target));
    Node& track = *cell.childByTag(kTrack);
    // A cell can be drawn again after its goal is reached, so the old bar goes before a new one is
    // added.
    track.removeAllChildren();
    addProgressBar(track, current < target ? "ui_bar_gold.png" : "ui_bar_jade.png")
        ->setPercentage(barPercentage(current, target));
}

}  // namespace

int countGoals(const JsonValue& entries, GoalStatus status) {
    return static_cast<int>(std::ranges::count(entries.asArray(), status, statusOf));
}

void GoalList::fill(const JsonArray& entries) {
    m_order.clear();
    // Entries of every status are stored, claimed ones included, because isReached() is also asked
    // about goals that are not listed.
    for (const JsonValue& entry : entries) m_entries[std::to_string(entry["id"].asInt())] = entry;
    // One pass per status keeps the server's order within each group. Ids 4, 5, 6, 7 with statuses
    // 0, 1, 2, 1 give the order 5, 7, 4.
    for (const GoalStatus status : {GoalStatus::Claimable, GoalStatus::Open}) {
        for (const JsonValue& entry : entries) {
            if (statusOf(entry) == status) m_order.push_back(entry["id"].asInt());
        }
    }
}

bool GoalList::isReached(int id) const {
    return statusOf(m_entries[std::to_string(id)]) != GoalStatus::Open;
}

void GoalList::markReached(int id) {
    JsonValue& entry = m_entries[std::to_string(id)];
    entry["status"] = static_cast<int>(GoalStatus::Claimable);
    // Fills the progress up to the target, so that the next show() draws a complete bar without a
    // new list from the server.
    entry["current"] = entry.get("target").asInt();
}

void GoalList::unlist(int id) {
    std::erase(m_order, id);
}

ControlButton& GoalList::show(Node& cell, const JsonValue& row) const {
    const int id = row["id"].parseInt();
    cell.setTag(id);
    cell.childByTag<Label>(kName)->setString(getString(row["name"].asString()));
    cell.childByTag<Label>(kRewards)->setString(rewardsText(row));

    const std::string& bonus = row["bonus"].asString();
    auto* card = cell.childByTag<ItemCard>(kCard);
    // The card pictures just the first item of the bonus. Without a comma find() returns npos, and
    // substr() then takes the whole string.
    card->showItem(bonus.substr(0, bonus.find(',')));
    card->setItemName("");

    const JsonValue& entry = m_entries[std::to_string(id)];
    showProgress(cell, entry["current"].asInt(), entry["target"].asInt());

    auto& button = *cell.childByTag<ControlButton>(kButton);
    // The button carries the goal's id, from which a click handler learns which goal was meant.
    button.setUserObject(create<IntObject>(id));
    // Without this, a cell shown a second time would keep its earlier handler beside the new one.
    button.removeHandlers();
    button.setVisible(false);
    return button;
}

void offerClaim(ControlButton& button) {
    button.setBackground("ui_btn_small_red_norm.png", "ui_btn_small_red_sel.png");
    button.setTitle("achiv_get");
    button.setVisible(true);
}

void offerErrand(ControlButton& button, const std::string& titleKey) {
    button.setBackground("ui_btn_small_jade_norm.png", "ui_btn_small_jade_sel.png");
    button.setTitle(titleKey);
    button.setVisible(true);
}

}  // namespace tarvo
