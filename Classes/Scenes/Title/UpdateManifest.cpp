/*
 * Parses an update manifest, a JSON list of paths with MD5 digests, and compares the installed
 * manifest with the next one. From the two it deletes the files that are no longer named and finds
 * those whose content does not match; files that come with the app can be copied into place first.
 * copyFromPackage() and findStaleFiles() use the paths as they are, so isSafe() has to be asked
 * before them.
 */
#include "Classes/Scenes/Title/UpdateManifest.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "Classes/Utilites/UpgradablePath.h"
#include "base/Crypto.h"
#include "base/Files.h"
#include "base/JsonValue.h"
#include "base/Log.h"
#include "engine/resources/FileFinder.h"

namespace tarvo {
namespace {

// Of two entries for one path the first counts.
std::map<std::string_view, std::string_view> digestsByPath(const UpdateManifest& manifest) {
    // The views point into the manifest's own strings, so the map must not outlive the manifest or
    // any change to its files.
    std::map<std::string_view, std::string_view> digests;
    for (const auto& file : manifest.files) digests.try_emplace(file.path, file.md5);
    return digests;
}

}  // namespace

std::optional<UpdateManifest> UpdateManifest::parse(std::string_view text) {
    if (text.size() > kMaxBytes) {
        Log::warning("Refused a manifest of more than {} bytes", kMaxBytes);
        return std::nullopt;
    }
    // Text that is not JSON becomes a null value, which has no "data" array and so is refused by
    // the next check.
    const JsonValue json = JsonValue::parse(text).value_or(nullptr);
    if (!json["data"].isArray()) return std::nullopt;
    if (json["data"].size() > kMaxFiles) {
        Log::warning("Refused a manifest of more than {} files", kMaxFiles);
        return std::nullopt;
    }
    UpdateManifest manifest{json["version"].asInt()};
    for (const JsonValue& entry : json["data"].asArray()) {
        // The update takes a null entry for one already dealt with.
        if (entry.isNull()) continue;
        manifest.files.push_back({entry["path"].asString(), entry["md5"].asString()});
    }
    return manifest;
}

bool UpdateManifest::isSafe() const {
    return std::all_of(files.begin(), files.end(),
                       [](const Entry& file) { return isSafeRelativePath(file.path); });
}

void copyFromPackage(const UpdateManifest::Entry& file) {
    const std::string target = getUpgradablePathFromRelativePath(file.path);
    const std::string source = "download/" + file.path;
    // A file already in place is kept, so a copy from the app never replaces a downloaded one.
    if (fileExists(target) || !FileFinder::shared().exists(source)) return;
    const auto bytes = FileFinder::shared().read(source);
    Log::debug("copy from app: {}", source);
    // A copy that fails is simply downloaded afterwards.
    if (bytes) writeFileAtomically(target, *bytes);
}

void deleteDroppedFiles(const UpdateManifest& installed, const UpdateManifest& next) {
    const auto kept = digestsByPath(next);
    for (const auto& file : installed.files) {
        // Only the path counts here: a file whose digest has changed stays until it is replaced.
        // The path is checked again because it ends in a deletion.
        if (kept.contains(file.path) || !isSafeRelativePath(file.path)) continue;
        const std::string path = getUpgradablePathFromRelativePath(file.path);
        Log::debug("unlink {} ", path);
        std::remove(path.c_str());
    }
}

// A file with the same digest in both manifests is only checked for existence, while the others
// are read and hashed. A copy from the app with the right content is therefore not listed,
// provided it was made before this call.
std::vector<UpdateManifest::Entry> findStaleFiles(const UpdateManifest& installed,
                                                  const UpdateManifest& next) {
    const auto known = digestsByPath(installed);
    std::map<std::string_view, std::optional<std::string>> found;  // the digests of the files read so far
    std::vector<UpdateManifest::Entry> stale;
    for (const auto& file : next.files) {
        const std::string path = getUpgradablePathFromRelativePath(file.path);
        if (const auto before = known.find(file.path); before != known.end() && before->second == file.md5) {
            Log::debug("md5 fit: {}", file.path);
            if (fileExists(path)) continue;
            Log::debug("file not exit for unkown reason");
        }
        // Only the first entry for a path inserts a digest and reads the file; a repeated path
        // reuses the result.
        auto [digest, unread] = found.try_emplace(file.path);
        if (unread) {
            if (const auto bytes = readFile(path)) digest->second = md5Text(*bytes);
        }
        // A file that could not be read has no digest, which is unequal to any string, so it
        // counts as stale.
        if (digest->second != file.md5) stale.push_back(file);
    }
    return stale;
}

}  // namespace tarvo
