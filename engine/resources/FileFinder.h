// Turns the names that the game uses into files of the package, and keeps the list of what was not found.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace tarvo {

class FileFinder final : public Service<FileFinder> {
public:
    // The host sets both before the launch. They are given back absolute and with a closing slash.
    void setPackageRoot(const std::string& folder);
    const std::string& packageRoot() const { return m_packageRoot; }
    void setWritablePath(const std::string& folder);
    const std::string& writablePath() const { return m_writablePath; }

    // Folders of the package (or absolute ones), tried in order; the package's root is tried last.
    void setSearchPaths(std::vector<std::string> folders) { m_searchPaths = std::move(folders); }
    // Folders tried, in order, between a name's own folder and its file; none is tried last.
    void setResolutionOrder(std::vector<std::string> folders) { m_resolutionOrder = std::move(folders); }

    // An absolute name, and one that is no file, come back unchanged.
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const;
    // The full path of a file that ought to be there; its absence is reported.
    std::optional<std::string> require(std::string_view name);
    // The whole file; its absence is reported.
    std::optional<std::string> read(std::string_view name);

    // Logs a missing file, frame or font once and lists it, unless the notice is off.
    void reportMissing(std::string_view name);
    const std::set<std::string, std::less<>>& missing() const { return m_missing; }
    void setMissingNotice(bool on) { m_missingNotice = on; }

private:
    std::optional<std::string> find(std::string_view name) const;

    std::string m_packageRoot;
    std::string m_writablePath;
    std::vector<std::string> m_searchPaths;
    std::vector<std::string> m_resolutionOrder;
    std::set<std::string, std::less<>> m_missing;
    bool m_missingNotice = true;
};

// The folder of a path with its closing slash; empty for a bare name.
std::string folderOf(std::string_view path);

}  // namespace tarvo
