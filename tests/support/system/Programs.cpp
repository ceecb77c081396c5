#include "tests/support/system/Programs.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

#include "base/Files.h"

namespace tarvo {

std::string sourcePath(const std::string& relative) {
    return TARVO_SOURCE_DIR "/" + relative;
}

std::string buildPath(const std::string& relative) {
    return TARVO_BUILD_DIR "/" + relative;
}

RunningProgram::RunningProgram(const std::vector<std::string>& arguments, const std::string& input) {
    writeFileAtomically(m_streams / "in", input, FileAccess::OwnerOnly, FileSync::Unsynced);
    posix_spawn_file_actions_t redirects;
    posix_spawn_file_actions_init(&redirects);
    const auto redirect = [&](int stream, const std::string& name) {
        posix_spawn_file_actions_addopen(&redirects, stream, (m_streams / name).c_str(), O_RDWR | O_CREAT,
                                         S_IRWXU);
    };
    redirect(STDIN_FILENO, "in");
    redirect(STDOUT_FILENO, "out");
    redirect(STDERR_FILENO, "err");

    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &redirects, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&redirects);
    if (error) throw std::runtime_error("cannot run " + arguments[0]);
    m_pid = child;
}

RunningProgram::~RunningProgram() {
    kill();
}

void RunningProgram::kill() {
    if (m_pid > 0) ::kill(m_pid, SIGKILL);
    wait();
}

ProgramResult RunningProgram::wait() {
    int status = 0;
    if (m_pid > 0) waitpid(std::exchange(m_pid, 0), &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output(), readFile(m_streams / "err").value_or("")};
}

std::string RunningProgram::output() const {
    return readFile(m_streams / "out").value_or("");
}

ProgramResult runProgram(const std::vector<std::string>& arguments, const std::string& input) {
    return RunningProgram(arguments, input).wait();
}

}  // namespace tarvo
