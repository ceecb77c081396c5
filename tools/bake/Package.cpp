/*
 * Keeps the output folder in step with the jobs it is given. Jobs are only queued at first;
 * writing then compares each with the ledger of the last run, makes the stale ones in parallel and
 * deletes files that no job claims any more. A job's digests carry its state: empty means not
 * made, and the ledger and the download manifest are both built from them.
 */
#include "tools/bake/Package.h"

#include <cstdio>

#include "base/Crypto.h"
#include "base/Files.h"
#include "tools/bake/Parallel.h"

namespace tarvo::bake {
namespace {

// Each file's recipe and digest, as of the last run.
const std::string kLedger = ".ledger.json";
const std::string kManifest = kDownloadFolder + "manifest.json";

JsonValue manifestOf(const JsonValue& ledger) {
    JsonValue files = JsonArray{};
    for (const auto& [path, entry] : ledger.asObject()) {
        // An entry without a digest belongs to a file that was not made, so it is not offered for
        // download.
        if (!path.starts_with(kDownloadFolder) || !entry.has("md5")) continue;
        files.append(JsonObject{{"path", path.substr(kDownloadFolder.size())}, {"md5", entry["md5"]}});
    }
    // The version follows from the files, so that equal content gives an equal package.
    const int version = std::stoi(md5Text(files.toCompact()).substr(0, 4), nullptr, 16) + 1;
    return JsonObject{{"version", version}, {"data", files}};
}

}  // namespace

Package::Package(std::string folder, std::string bakerVersion, Faults& faults)
    : m_folder(std::move(folder) + "/"), m_bakerVersion(std::move(bakerVersion)), m_faults(faults) {}

// One bad path drops the whole job, since its files are made together. The stored recipe changes
// with the baker's version as well as with the given text.
void Package::add(const Place& place, std::vector<std::string> paths, std::string_view recipe, Maker make) {
    for (const auto& path : paths) {
        if (!isSafeRelativePath(path)) return m_faults.add(place, path + " lies outside the package");
        const auto [known, added] = m_sources.try_emplace(path, place);
        if (!added) return m_faults.add(place, path + " is already made by " + known->second.text());
    }
    m_jobs.push_back({place, std::move(paths), md5Text(m_bakerVersion + md5Text(recipe)), std::move(make)});
}

void Package::addFile(const Place& place, const std::string& path, std::string bytes) {
    add(place, {path}, bytes, [bytes] { return std::vector{bytes}; });
}

std::vector<std::string> Package::write() {
    // With no readable ledger this is an empty value, so every job counts as stale.
    const JsonValue before =
        JsonValue::parse(readFile(m_folder + kLedger).value_or("")).value_or(JsonValue());
    std::vector<std::function<void()>> steps;
    std::vector<std::string> made;
    for (auto& job : m_jobs) {
        recall(job, before);
        if (!job.digests.empty()) continue;
        // The step points into m_jobs, so no job may be added until all have run. The guard keeps
        // faults inside the step, as runInParallel requires.
        steps.emplace_back([this, &job] { m_faults.guard([&] { run(job); }); });
        made.insert(made.end(), job.paths.begin(), job.paths.end());
    }
    // A run that is cut short must not leave a ledger that vouches for files it has replaced.
    storeIfChanged(kLedger, ledger().toCompact());
    // The old ledger is the list of what may be deleted; other files in the folder are left alone.
    // Its paths come from disk, so they are checked again.
    for (const auto& [path, entry] : before.asObject()) {
        if (!has(path) && isSafeRelativePath(path)) std::remove((m_folder + path).c_str());
    }
    runInParallel(steps);

    const JsonValue after = ledger();
    storeIfChanged(kManifest, manifestOf(after).toIndented());
    storeIfChanged(kLedger, after.toCompact());
    return made;
}

// All or nothing: one changed recipe or missing file clears the digests, because the maker makes
// all the files together. Digests come from the ledger; the files are not read.
void Package::recall(Job& job, const JsonValue& ledger) const {
    for (const auto& path : job.paths) {
        if (ledger[path]["recipe"].asString() != job.recipe || !fileExists(m_folder + path))
            return job.digests.clear();
        job.digests.push_back(ledger[path]["md5"].asString());
    }
}

void Package::run(Job& job) const {
    const auto files = job.make();
    for (std::size_t i = 0; i < files.size(); ++i) store(job.paths.at(i), files[i]);
    // Only after every file is stored. If one fails, the digests stay empty and the next run makes
    // the job again.
    for (const auto& bytes : files) job.digests.push_back(md5Text(bytes));
}

JsonValue Package::ledger() const {
    JsonObject entries;
    for (const auto& job : m_jobs) {
        for (std::size_t i = 0; i < job.paths.size(); ++i) {
            // A job that is not made keeps its paths with empty entries, so a later run can still
            // remove its files.
            entries[job.paths[i]] = job.digests.empty()
                                        ? JsonObject{}
                                        : JsonObject{{"recipe", job.recipe}, {"md5", job.digests[i]}};
        }
    }
    return entries;
}

void Package::store(const std::string& path, std::string_view bytes) const {
    if (!writeFileAtomically(m_folder + path, bytes, FileAccess::Everyone, FileSync::Unsynced)) {
        throw Fault({m_folder + path}, "cannot be written");
    }
}

void Package::storeIfChanged(const std::string& path, std::string_view bytes) const {
    if (readFile(m_folder + path) != bytes) store(path, bytes);
}

std::string packagePath(const std::string& name) {
    return name.starts_with(kDownloadFolder) ? name : kShippedFolder + name;
}

}  // namespace tarvo::bake
