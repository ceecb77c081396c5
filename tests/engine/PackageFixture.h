// A fresh engine over an empty package folder, with the log's lines collected.
#pragma once

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/resources/FileFinder.h"
#include "tests/support/system/TempFolder.h"

namespace tarvo {

class PackageFixture : public testing::Test {
protected:
    PackageFixture() {
        Log::setSink([this](Log::Level, std::string_view line) { m_log.emplace_back(line); });
        launch();
    }

    ~PackageFixture() override {
        shutDownServices();
        Log::setSink({});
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

    const TempFolder m_temp;
    const std::string m_folder = m_temp.path() + "/";
    std::vector<std::string> m_log;
};

}  // namespace tarvo
