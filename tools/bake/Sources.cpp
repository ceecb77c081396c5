/*
 * Walks the content folder once, when Sources is constructed, and answers each later query from
 * the sorted list that it kept. A query ignores the area, the first folder of a name, so it
 * gathers the same folder from several areas with "common" in front. Contents are not loaded
 * during the walk but at each SourceFile::read, which throws a Fault if that fails.
 */
#include "tools/bake/Sources.h"

#include <algorithm>
#include <filesystem>

#include "base/Files.h"
#include "tools/bake/Faults.h"

namespace tarvo::bake {

namespace fs = std::filesystem;

std::string SourceFile::read() const {
    auto bytes = readFile(path);
    if (!bytes) throw Fault({path}, "cannot be read");
    return std::move(*bytes);
}

std::string SourceFile::nameWithoutExtension() const {
    return name.substr(0, name.rfind('.'));
}

std::string SourceFile::stem() const {
    return fs::path(name).stem();
}

Sources::Sources(std::string root) {
    if (!fs::is_directory(root)) throw Fault({root}, "is not a folder");
    // The slash must be there before the walk, or path.substr(root.size()) would leave names with
    // a leading slash.
    if (!root.ends_with('/')) root += '/';
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string path = entry.path();
        const bool editorsOwn = entry.path().filename().string().starts_with('.') || path.ends_with('~');
        if (entry.is_regular_file() && !editorsOwn) m_files.push_back({path, path.substr(root.size())});
    }
    // false sorts before true, hence the negation that puts "common/" first.
    const auto rank = [](const SourceFile& file) {
        return std::pair<bool, std::string_view>(!file.name.starts_with("common/"), file.name);
    };
    std::sort(m_files.begin(), m_files.end(),
              [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
}

std::vector<SourceFile> Sources::in(std::string_view folder, std::string_view ending) const {
    const std::string prefix = std::string(folder) + "/";
    std::vector<SourceFile> found;
    for (const auto& file : m_files) {
        // For "sheets", the file "common/sheets/ui/dot.svg" is tested as "sheets/ui/dot.svg" and
        // returned as "ui/dot.svg".
        const auto inArea = std::string_view(file.name).substr(file.name.find('/') + 1);
        if (inArea.starts_with(prefix) && inArea.ends_with(ending)) {
            found.push_back({file.path, std::string(inArea.substr(prefix.size()))});
        }
    }
    return found;
}

}  // namespace tarvo::bake
