// The files of the content folder, in a fixed order: the area "common" first, then by path.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvo::bake {

struct SourceFile {
    std::string path;  // to open and to name in faults
    std::string name;  // below the folder that was asked for: "common/ui_dot.svg" in "sheets"

    std::string read() const;
    std::string nameWithoutExtension() const;
    std::string stem() const;  // without folders too
};

class Sources {
public:
    explicit Sources(std::string root);

    // The files below <any area>/<folder>/ whose names end like this.
    std::vector<SourceFile> in(std::string_view folder, std::string_view ending = {}) const;
    // Every file, named from the root.
    const std::vector<SourceFile>& all() const { return m_files; }

private:
    std::vector<SourceFile> m_files;
};

}  // namespace tarvo::bake
