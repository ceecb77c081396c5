// Finds the checkout's files and the build's programs, and runs them.
#pragma once

#include <string>
#include <vector>

namespace tarvo {

std::string sourcePath(const std::string& relative);
std::string buildPath(const std::string& relative);

struct ProgramResult {
    int status = 0;  // -1 when a signal ended it
    std::string out;
    std::string err;
};

// Waits for the program, which reads `input`. Start with "env" to give it variables.
ProgramResult runProgram(const std::vector<std::string>& arguments, const std::string& input = {});

}  // namespace tarvo
