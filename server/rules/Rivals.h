// The computer-run players. They are stored like any other, and act when a real player could notice.
#pragma once

#include <vector>

namespace tarvo::server {

class Player;
class World;

// Makes a player of each row of the table "rivals" that has none yet.
void seedRivals(World& world);

bool isRival(const Player& player);
// In the order of the table: the weakest first.
std::vector<int> rivalUids(World& world);
// One of the few rivals whose level is nearest to the player's.
Player& rivalNear(Player& player);

// Rivals accept the player's requests after a little while, and return the player's greetings.
void letRivalsAnswer(Player& player);
// Once a day some of the player's rival friends greet, and a rival may ask for friendship.
void letRivalsVisit(Player& player);

}  // namespace tarvo::server
