// What a merge gives and an evolution costs, as the merge screen previews it.
#pragma once

namespace tarvo {

class JsonValue;
class Samuri;

// The experience of one material. `levelup` is the "base" object of the level-up table.
float caculateExp(const JsonValue& levelup, const Samuri& target, const Samuri& material);
int getEvoUseCoin(const Samuri& general);
// How far the general has come towards the next level, up to 1.
float levelProgress(const Samuri& general);
// Locked generals and those in a team cannot be given up.
bool isExpendable(const Samuri& general);
// Only a copy of the target evolves him. `record` is an entry of the player's generals.
bool canBeConsumedForEvo(const Samuri& target, const JsonValue& record);

}  // namespace tarvo
