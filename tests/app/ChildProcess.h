#pragma once
#include <map>
#include <string>
#include <vector>

namespace pairlink::test {

// Runs a program (no shell) with this process's environment changed by `set` (an empty
// value removes the variable), in the folder `cwd` (empty: this one), and returns its exit
// code and everything it printed.
struct ChildResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};
ChildResult RunChild(const std::vector<std::string>& argv, const std::map<std::string, std::string>& set = {},
                     const std::string& cwd = {});

}  // namespace pairlink::test
