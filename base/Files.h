// Whole-file reads, and writes that leave either the old file or the new one, never a part.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvo {

enum class FileAccess { Everyone, OwnerOnly };
// Synced files survive a power cut; unsynced ones only the end of the process, and are far quicker.
enum class FileSync { Synced, Unsynced };

std::optional<std::string> readFile(const std::string& path);
bool fileExists(const std::string& path);

// Writes under another name and renames; makes missing folders. Logs the reason when it fails.
bool writeFileAtomically(const std::string& path, std::string_view bytes,
                         FileAccess access = FileAccess::Everyone, FileSync sync = FileSync::Synced);
bool makeFolders(const std::string& path);

// False for a path that is empty or absolute, or has a ".." segment, a backslash or a NUL.
bool isSafeRelativePath(std::string_view path);

// The baked package that was built beside the running program or library, with a closing slash.
std::string findPackage();
// Where the game and the server keep their data unless told otherwise: "$XDG_DATA_HOME/tarvo".
std::string defaultHome();

}  // namespace tarvo
