/*
 * Reads and writes whole files, makes folders and works out where the program's data lies. A write
 * goes to a draft beside the target, is synced if asked, and then takes the target's place by a
 * rename; a failure before that leaves the old file as it was. Failures come back as false or as
 * no value, and the write also logs its reason.
 */
#include "base/Files.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "base/Log.h"
#include "base/Text.h"

namespace tarvo {
namespace {

bool writeAll(int file, std::string_view bytes) {
    // One write may take only some of the bytes, so the loop goes on with the rest, and it repeats
    // a call that a signal interrupted.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool writeNewFile(const std::string& path, std::string_view bytes, FileAccess access, FileSync sync) {
    ::unlink(path.c_str());  // a leftover would keep its old permissions
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
    // O_EXCL makes the open fail if the file exists, so a file that opens is new and has the
    // permissions asked for here.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file < 0) return false;
    const bool written = writeAll(file, bytes) && (sync == FileSync::Unsynced || ::fsync(file) == 0);
    // The close comes first in the condition so that it runs after a failed write too; the other
    // way round, the descriptor would stay open.
    return ::close(file) == 0 && written;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::FILE* file = error ? nullptr : std::fopen(path.c_str(), "rbe");
    if (!file) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank after its size was taken gives nothing rather than a part. An empty file
    // gives an empty string.
    const bool complete = std::fread(bytes.data(), 1, size, file) == size;
    std::fclose(file);
    if (!complete) return std::nullopt;
    return bytes;
}

bool fileExists(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool writeFileAtomically(const std::string& path, std::string_view bytes, FileAccess access, FileSync sync) {
    // The draft lies in the target's own folder because a rename cannot cross file systems.
    const std::string draft = path + ".part";
    if (makeFolders(std::filesystem::path(path).parent_path()) && writeNewFile(draft, bytes, access, sync) &&
        std::rename(draft.c_str(), path.c_str()) == 0) {
        return true;
    }
    Log::error("cannot write {}: {}", path, std::strerror(errno));
    ::unlink(draft.c_str());
    return false;
}

bool makeFolders(const std::string& path) {
    std::filesystem::path folder;
    // Makes each folder from the top down: "a/b/c" makes "a", "a/b" and "a/b/c". An empty path
    // makes none and succeeds, so a bare file name can be written as well.
    for (const auto& name : std::filesystem::path(path)) {
        folder /= name;
        if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}

bool isSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    // The explicit length of 2 keeps the NUL in the set; without it the text would end before the
    // NUL.
    if (path.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
    const auto segments = splitText(path, "/");
    // Whole segments are compared, so "a/../b" is refused while "a..b" passes.
    return std::find(segments.begin(), segments.end(), "..") == segments.end();
}

std::string findPackage() {
    // Inside libtarvo.so the running program is the Java machine, so the library's own place counts.
    Dl_info self{};
    ::dladdr(reinterpret_cast<void*>(&findPackage), &self);
    // If dladdr() finds nothing, the name stays null and the path of the running program is used.
    const bool inLibrary = self.dli_fname && std::string_view(self.dli_fname).ends_with(".so");
    std::error_code error;
    const auto binary = std::filesystem::canonical(inLibrary ? self.dli_fname : "/proc/self/exe", error);
    // The first step up drops the file name and the second its folder: "/opt/tarvo/bin/game" leads
    // to "/opt/tarvo/package/".
    return binary.parent_path().parent_path() / "package/";
}

std::string defaultHome() {
    // An empty variable counts as unset. Without HOME as well, the path starts at the current
    // folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/tarvo";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/tarvo";
}

}  // namespace tarvo
