// Draws an effect into pictures, for the effects that the game plays as a list of frames.
#pragma once

#include <map>
#include <string>

#include "tools/bake/Image.h"
#include "tools/bake/effects/Effect.h"

namespace tarvo::bake {

inline constexpr int kEffectFrameRate = 24;

using PartImages = std::map<std::string, Image>;

// Draws the effect, as it is at that time, with its origin at that pixel.
void drawEffect(Image& target, double x, double y, const Effect& effect, const PartImages& pictures,
                double time);

// For the effect's author: moments of it side by side, on a dark and on a light ground.
Image filmStrip(const Effect& effect, const PartImages& pictures);

}  // namespace tarvo::bake
