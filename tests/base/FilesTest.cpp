/*
 * Checks that a write replaces a file whole or leaves it as it was, and which relative paths are
 * accepted.
 */
#include "base/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/system/TempFolder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

TEST(Files, AFailedWriteKeepsTheOldFileAndSecretsStayPrivate) {
    const TempFolder folder;
    const std::string file = folder / "deep/secret";
    ASSERT_TRUE(writeFileAtomically(file, "old", FileAccess::OwnerOnly));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // A directory in the place of the .part file makes the write fail, and the old text must
    // outlive that.
    fs::create_directory(file + ".part");
    EXPECT_FALSE(writeFileAtomically(file, "new"));
    EXPECT_EQ(readFile(file), "old");
    EXPECT_FALSE(readFile(folder.path()));
}

TEST(Files, APathThatCouldLeaveItsFolderIsUnsafe) {
    using namespace std::string_view_literals;
    // The sv suffix keeps each length, so the last path arrives with its NUL instead of ending
    // before it.
    for (const auto path : {""sv, "/etc/x"sv, "../x"sv, "a/../../x"sv, "a/.."sv, "a\\b"sv, "a\0b"sv}) {
        EXPECT_FALSE(isSafeRelativePath(path)) << path;
    }
    EXPECT_TRUE(isSafeRelativePath("json/a..b.json"));
}

}  // namespace
}  // namespace tarvo
