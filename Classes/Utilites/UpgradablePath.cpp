/*
 * Joins three strings into a path as they are, without looking whether the file exists.
 */
#include "Classes/Utilites/UpgradablePath.h"

#include "engine/resources/FileFinder.h"

namespace tarvo {

std::string getUpgradablePathFromRelativePath(std::string_view relativePath) {
    return FileFinder::shared().writablePath() + "download/" + std::string(relativePath);
}

}  // namespace tarvo
