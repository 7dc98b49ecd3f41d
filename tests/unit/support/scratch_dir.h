#pragma once
// Scratch folders for the unit tests. Each is made by mkdtemp, so two build
// trees running their tests at the same time never share one.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A fresh folder, removed with everything in it when the object goes.
class ScratchFolder {
  public:
    ScratchFolder() {
        char pattern[] = "/tmp/zesta-test-XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            ADD_FAILURE() << "mkdtemp failed";
            return;
        }
        path_ = pattern;
    }
    ~ScratchFolder() {
        if (path_.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// A fresh folder for each test, made the working directory while it runs.
class ScratchDir : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(folder_.path().empty());
        char old[PATH_MAX];
        ASSERT_NE(getcwd(old, sizeof old), nullptr);
        old_cwd_ = old;
        ASSERT_EQ(chdir(folder_.path().c_str()), 0);
    }
    void TearDown() override {
        if (!old_cwd_.empty()) (void)!chdir(old_cwd_.c_str());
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
    const std::string& path() const { return folder_.path(); }

  private:
    ScratchFolder folder_;
    std::string old_cwd_;
};
