// Where the resource update keeps its files.
#pragma once

#include <string>
#include <string_view>

namespace tarvo {

// The writable path, "download/" and the relative path.
std::string getUpgradablePathFromRelativePath(std::string_view relativePath);

}  // namespace tarvo
