#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#ifndef TARNVALE_RUNNER
#error "TARNVALE_RUNNER must name the built runner"
#endif

namespace tarnvale::test {

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// Runs the built runner with arguments given as one shell-safe string.
inline RunResult RunRunner(const std::string& arguments) {
    const std::string command = std::string("'") + TARNVALE_RUNNER + "' " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Whether the output holds the steps in their order, each found at or after
// the previous one; the failure names the first step missing.
inline ::testing::AssertionResult LogsInOrder(const std::string& output, const std::vector<std::string>& steps) {
    std::size_t at = 0;
    for (const std::string& step : steps) {
        const std::size_t found = output.find(step, at);
        if (found == std::string::npos)
            return ::testing::AssertionFailure() << "missing after the previous step: " << step;
        at = found;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace tarnvale::test
