// A fresh engine over an empty package folder, with the log's lines collected.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/resources/FileFinder.h"

namespace tarvo {

class PackageFixture : public testing::Test {
protected:
    PackageFixture() {
        m_folder = std::string(mkdtemp(m_folder.data())) + "/";
        Log::setSink([this](Log::Level, std::string_view line) { m_log.emplace_back(line); });
        launch();
    }

    ~PackageFixture() override {
        shutDownServices();
        Log::setSink({});
        std::filesystem::remove_all(m_folder);
    }

    // Also relaunches: only the files are left of what went before.
    void launch() {
        shutDownServices();
        FileFinder::shared().setPackageRoot(m_folder);
        FileFinder::shared().setWritablePath(m_folder + "home");
    }

    void write(const std::string& name, std::string_view bytes) {
        writeFileAtomically(m_folder + name, bytes, FileAccess::Everyone, FileSync::Unsynced);
    }

    std::string m_folder = testing::TempDir() + "tarvo-engine-XXXXXX";
    std::vector<std::string> m_log;
};

}  // namespace tarvo
