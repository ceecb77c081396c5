// A content folder of the test's own, and the package baked from it.
#pragma once

#include <gmock/gmock.h>

#include "base/Files.h"
#include "tests/support/system/TempFolder.h"
#include "tools/bake/Bakery.h"

namespace tarvo::bake {

class BakeFixture : public testing::Test {
protected:
    void write(const std::string& name, std::string_view text) const {
        writeFileAtomically(m_folder / ("content/" + name), text, FileAccess::Everyone, FileSync::Unsynced);
    }

    BakeResult run() const {
        return bake({m_folder / "content", m_folder / "package", m_folder / "cache", "1"});
    }

    // The files made by a run that must find no fault.
    std::vector<std::string> made() const {
        const BakeResult result = run();
        EXPECT_THAT(result.faults, testing::IsEmpty());
        return result.made;
    }

    std::string baked(const std::string& path) const {
        return readFile(m_folder / ("package/" + path)).value_or("");
    }
    JsonValue json(const std::string& path) const { return parsed(baked(path)); }
    Image image(const std::string& path) const { return Image::fromPng(baked(path)).value(); }
    static JsonValue parsed(std::string_view text) { return JsonValue::parse(text).value(); }

    static std::string square(const std::string& fill) {
        return R"(<svg width="4" height="4"><rect width="4" height="4" fill=")" + fill + R"("/></svg>)";
    }

    TempFolder m_folder;
};

}  // namespace tarvo::bake
