/*
 * Looks a name up below each search path in turn and then below the package's root, trying the
 * resolution folders at each of them. The public lookups share find(); require() and read() also
 * report what it does not find.
 */
#include "engine/resources/FileFinder.h"

#include <filesystem>

#include "base/Files.h"
#include "base/Log.h"

namespace tarvo {
namespace {

std::string withClosingSlash(std::string folder) {
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return folder;
}

// The overload with an error code does not throw for a bad folder. Normalising takes out "." and
// "..", so "/app/x/../data" becomes "/app/data/".
std::string absoluteFolder(const std::string& folder) {
    std::error_code ignored;
    return withClosingSlash(std::filesystem::absolute(folder, ignored).lexically_normal());
}

std::optional<std::string> ifFile(std::string path) {
    if (!fileExists(path)) return std::nullopt;
    return path;
}

std::optional<std::string> findBelow(const std::string& root, std::string_view name,
                                     const std::vector<std::string>& resolutions) {
    const std::string folder = folderOf(name);
    const std::string file(name.substr(folder.size()));
    // With the root "/app/" and the resolution "hd", "ui/a.png" is tried as "/app/ui/hd/a.png" and
    // then as "/app/ui/a.png".
    for (const std::string& resolution : resolutions) {
        if (auto path = ifFile((root + folder).append(withClosingSlash(resolution)).append(file)))
            return path;
    }
    return ifFile(root + folder + file);
}

}  // namespace

std::string folderOf(std::string_view path) {
    // Without a slash rfind() gives npos, and adding 1 wraps it to 0, which leaves an empty
    // folder.
    return std::string(path.substr(0, path.rfind('/') + 1));
}

void FileFinder::setPackageRoot(const std::string& folder) {
    m_packageRoot = absoluteFolder(folder);
}

void FileFinder::setWritablePath(const std::string& folder) {
    m_writablePath = absoluteFolder(folder);
}

std::optional<std::string> FileFinder::find(std::string_view name) const {
    if (name.empty()) return std::nullopt;
    // An absolute name is checked as it stands, without search paths or resolutions.
    if (name.starts_with('/')) return ifFile(std::string(name));
    for (const std::string& folder : m_searchPaths) {
        const std::string root = withClosingSlash(folder.starts_with('/') ? folder : m_packageRoot + folder);
        if (auto path = findBelow(root, name, m_resolutionOrder)) return path;
    }
    return findBelow(m_packageRoot, name, m_resolutionOrder);
}

std::string FileFinder::fullPath(std::string_view name) const {
    if (name.starts_with('/')) return std::string(name);
    return find(name).value_or(std::string(name));
}

bool FileFinder::exists(std::string_view name) const {
    return find(name).has_value();
}

std::optional<std::string> FileFinder::require(std::string_view name) {
    std::optional<std::string> path = find(name);
    if (!path) reportMissing(name);
    return path;
}

std::optional<std::string> FileFinder::read(std::string_view name) {
    const std::optional<std::string> path = require(name);
    return path ? readFile(*path) : std::nullopt;
}

void FileFinder::reportMissing(std::string_view name) {
    // The order matters: with the notice off, a name is not listed either, so it can still be
    // logged once the notice is on. The set tells whether the name is new.
    if (m_missingNotice && m_missing.emplace(name).second) Log::warning("missing: {}", name);
}

}  // namespace tarvo
