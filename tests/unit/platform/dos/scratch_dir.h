/*
 * Gives each test a private empty folder and returns to the old working directory afterwards.
 * SetUp creates the folder and enters it, so the file helpers and the code under test can use bare
 * names. TearDown leaves the folder before deleting it with everything inside.
 */
#pragma once
// A fresh folder for each test, made the working directory while it runs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class ScratchDir : public ::testing::Test {
  protected:
    void SetUp() override {
        // This must be a writable array, because mkdtemp replaces the X's in place.
        char pattern[] = "/tmp/zesta-dos-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        path_ = pattern;
        char old[PATH_MAX];
        ASSERT_NE(getcwd(old, sizeof old), nullptr);
        old_cwd_ = old;
        ASSERT_EQ(chdir(path_.c_str()), 0);
    }
    void TearDown() override {
        // old_cwd_ is still empty if SetUp stopped early.
        if (!old_cwd_.empty()) (void)!chdir(old_cwd_.c_str());
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    static void write_file(const std::string& name, const std::string& content = "x") {
        std::ofstream(name, std::ios::binary) << content;
    }
    static std::string read_file(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static bool exists(const std::string& name) { return std::filesystem::exists(name); }
    const std::string& path() const { return path_; }

  private:
    std::string path_, old_cwd_;
};
