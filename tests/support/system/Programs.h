// Finds the checkout's files and the build's programs, and runs them.
#pragma once

#include <string>
#include <vector>

#include "tests/support/system/TempFolder.h"

namespace tarvo {

std::string sourcePath(const std::string& relative);
std::string buildPath(const std::string& relative);

struct ProgramResult {
    int status = 0;  // -1 when a signal ended it
    std::string out;
    std::string err;
};

// A program that runs beside the test and reads `input`; its streams go to files of its own.
class RunningProgram {
public:
    explicit RunningProgram(const std::vector<std::string>& arguments, const std::string& input = {});
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    // Kills it unless it has ended.
    ~RunningProgram();

    // At once, with no chance to tidy up; then waits for it.
    void kill();
    ProgramResult wait();
    // What it has written to standard output so far.
    std::string output() const;
    // 0 once it has been waited for.
    int pid() const { return m_pid; }

private:
    TempFolder m_streams;
    int m_pid = 0;
};

// Waits for the program, which reads `input`. Start with "env" to give it variables.
ProgramResult runProgram(const std::vector<std::string>& arguments, const std::string& input = {});

}  // namespace tarvo
