// One page with every general's card, head and battle figure and every item, for judging them side by side.
#pragma once

#include <string>

namespace tarvo::bake {

struct Bakery;

// Reads the package, so it runs after that is written. Throws a Fault for a piece that is missing.
void writeContactSheet(const Bakery& bakery, const std::string& package, const std::string& path);

}  // namespace tarvo::bake
