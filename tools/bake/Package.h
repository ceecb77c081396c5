// The output folder. It is told every file that belongs there, and makes those whose recipe has changed.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/JsonValue.h"
#include "tools/bake/Faults.h"

namespace tarvo::bake {

inline const std::string kShippedFolder = "res_hd/";
inline const std::string kDownloadFolder = "download/";

class Package {
public:
    // Runs on a worker thread and returns the bytes of each of the job's files, in their order.
    using Maker = std::function<std::vector<std::string>()>;

    // Files that a baker of another version made are made again.
    Package(std::string folder, std::string bakerVersion, Faults& faults);

    // The recipe is any text that changes whenever the result would.
    void add(const Place& place, std::vector<std::string> paths, std::string_view recipe, Maker make);
    void addFile(const Place& place, const std::string& path, std::string bytes);
    bool has(const std::string& path) const { return m_sources.contains(path); }

    // Makes what is out of date, writes the manifest and removes what an earlier run left. Returns the paths
    // made.
    std::vector<std::string> write();

private:
    struct Job {
        Place place;
        std::vector<std::string> paths;
        std::string recipe;
        Maker make;
        std::vector<std::string> digests;  // of its files; empty until they are there
    };

    void recall(Job& job, const JsonValue& ledger) const;
    void run(Job& job) const;
    JsonValue ledger() const;
    void store(const std::string& path, std::string_view bytes) const;
    void storeIfChanged(const std::string& path, std::string_view bytes) const;

    std::string m_folder;
    std::string m_bakerVersion;
    Faults& m_faults;
    std::vector<Job> m_jobs;
    std::map<std::string, Place> m_sources;
};

// Where a source named by its package path goes: "download/..." as it is, any other among the shipped files.
std::string packagePath(const std::string& name);

}  // namespace tarvo::bake
