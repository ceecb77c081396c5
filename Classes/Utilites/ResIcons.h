// The icons of the currencies, by RES_ID.
#pragma once

#include <string>

namespace tarvo {

class SpriteFrame;

namespace UtilTool {

// Empty, and null, for any other id.
std::string getResNameBy(int resId);
SpriteFrame* getResFrameBy(int resId);

}  // namespace UtilTool
}  // namespace tarvo
