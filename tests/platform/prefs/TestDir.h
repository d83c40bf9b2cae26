#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

// An empty folder of its own for the running test (tests of one binary may run side by side
// under CTest, so the process id is part of the name).
inline std::filesystem::path FreshTestDir(const std::string& prefix) {
    auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = prefix + std::to_string(getpid()) + "_" + test->test_suite_name() + "_" + test->name();
    for (char& c : name)
        if (c == '/') c = '_';
    auto dir = std::filesystem::path(::testing::TempDir()) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
