// The list of the files that the resource update keeps in the download folder, and the work on those files.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

struct UpdateManifest {
    struct Entry {
        std::string path;  // relative to the download folder
        std::string md5;
    };

    // The package lists some 500 files in about 50 KB. A manifest past either bound is refused as one that
    // does not parse, before it costs a frame of work for each of its files.
    static constexpr std::size_t kMaxFiles = 4096;
    static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;

    // Nothing for a text that does not parse, has no list of files or passes a bound. Null entries of the
    // list are passed over.
    static std::optional<UpdateManifest> parse(std::string_view text);
    // False when a path could lead out of the download folder.
    bool isSafe() const;

    int version = 0;
    std::vector<Entry> files;
};

// Installs the package's own copy of the file, if it has one and none is installed.
void copyFromPackage(const UpdateManifest::Entry& file);
// Deletes the installed files that the next manifest no longer lists.
void deleteDroppedFiles(const UpdateManifest& installed, const UpdateManifest& next);
// The files of the next manifest that are missing or differ. Those listed alike in both are not read, and
// none is read twice.
std::vector<UpdateManifest::Entry> findStaleFiles(const UpdateManifest& installed,
                                                  const UpdateManifest& next);

}  // namespace tarvo
