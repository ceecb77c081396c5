// What the achievements and the daily missions share: the server's entries in display order, and their rows.
#pragma once

#include <vector>

#include "base/JsonValue.h"

namespace tarvo {

class ControlButton;
class Node;

// The "status" of an entry of the server's list. One of any other status has been claimed.
enum class GoalStatus { Open = 0, Claimable = 1 };

int countGoals(const JsonValue& entries, GoalStatus status);

class GoalList {
public:
    // Lists the goals that can be claimed, then those in progress, each group in the server's order.
    void fill(const JsonArray& entries);
    const std::vector<int>& order() const { return m_order; }

    // Also true of a claimed goal; false of an unknown one.
    bool isReached(int id) const;
    // Leaves the goal where it stands in the order.
    void markReached(int id);
    void unlist(int id);

    // Shows the goal of that table row in the cell. Returns the cell's button, hidden and without a handler.
    ControlButton& show(Node& cell, const JsonValue& row) const;

private:
    JsonValue m_entries;  // by id
    std::vector<int> m_order;
};

// Show a row's button: red to claim the reward, or jade to go where the goal can be reached.
void offerClaim(ControlButton& button);
void offerErrand(ControlButton& button, const std::string& titleKey);

}  // namespace tarvo
