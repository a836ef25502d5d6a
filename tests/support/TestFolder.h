#pragma once
// A fresh, empty temporary folder for the running test. Tests run in parallel
// processes, so the name carries the test's name and the process id.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

inline std::filesystem::path FreshTestFolder(const std::string& prefix) {
    namespace fs = std::filesystem;
    fs::path dir = fs::path(::testing::TempDir()) /
                   (prefix + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                    std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}
