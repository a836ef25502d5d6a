// External programs without a shell: exact arguments, redirected streams,
// working folder, exit codes, start failures and the time limit.
#include "engine/os/Process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

using engine::ProcessOptions;
using engine::RunProcess;

namespace {

// printf repeats its format until the arguments run out, so five arguments give five texts, each
// closed by a bar. A split, expanded or dropped argument would change the output.
TEST(ProcessTest, ArgumentsReachTheProgramAsGiven) {
    // Shell syntax in an argument is plain text to the program.
    auto r = RunProcess("printf", {"%s|", "a b", "$HOME", "; touch x", "`id`", "*"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.out, "a b|$HOME|; touch x|`id`|*|");
    EXPECT_EQ(r.err, "");
}

TEST(ProcessTest, StreamsFolderAndExitCode) {
    ProcessOptions o;
    // cat writes while it is still reading, so input and output must be served in turn. Sending
    // all 200003 bytes before reading any would leave both sides blocked on full pipes.
    o.input = std::string(200000, 'x') + "end";  // more than a pipe holds
    auto cat = RunProcess("cat", {}, o);
    ASSERT_TRUE(cat.ok()) << cat.error;
    EXPECT_EQ(cat.out, o.input);

    ProcessOptions inTmp;
    inTmp.workDir = std::filesystem::temp_directory_path().string();
    auto pwd = RunProcess("pwd", {}, inTmp);
    // canonical resolves links and a trailing slash in the temporary path, to match the folder pwd
    // prints.
    EXPECT_EQ(pwd.out, std::filesystem::canonical(inTmp.workDir).string() + "\n");

    // A program that runs and reports failure still counts as started and exited; only ok() turns
    // false.
    auto ls = RunProcess("ls", {"/no/such/folder/here"});
    EXPECT_TRUE(ls.started);
    EXPECT_TRUE(ls.exited);
    EXPECT_NE(ls.exitCode, 0);
    EXPECT_FALSE(ls.ok());
    EXPECT_FALSE(ls.err.empty());
}

TEST(ProcessTest, ProgramsThatCannotStartFail) {
    ProcessOptions missingFolder;
    missingFolder.workDir = "/no/such/folder/here";
    for (auto r : {RunProcess("no-such-program-here", {}), RunProcess("", {}),
                   RunProcess("pwd", {}, missingFolder)}) {
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.exited);
        EXPECT_FALSE(r.error.empty());
    }
}

TEST(ProcessTest, ProgramStillRunningAtTheLimitIsKilledAndFails) {
    ProcessOptions o;
    o.timeoutSeconds = 0.3;
    auto start = std::chrono::steady_clock::now();
    auto r = RunProcess("sleep", {"30"}, o);
    // Ten seconds lies far above the 0.3 second limit and far below the 30 second sleep, so a slow
    // machine passes but waiting for the program does not.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.timedOut);
    EXPECT_FALSE(r.exited);
    EXPECT_FALSE(r.ok());
}

TEST(ProcessTest, SplitsCommandLineWordsWithoutShellMeaning) {
    // Quotes join words and are dropped, a backslash keeps a quote inside them, and an empty pair
    // gives an empty word.
    struct {
        const char* text;
        std::vector<std::string> words;
    } cases[] = {
        {"", {}},
        {"  a   b\tc ", {"a", "b", "c"}},
        {R"(-o "out dir/x.png" -q)", {"-o", "out dir/x.png", "-q"}},
        {R"("say \"hi\"" "")", {"say \"hi\"", ""}},
        {"$HOME;rm |x >y *", {"$HOME;rm", "|x", ">y", "*"}},
    };
    for (auto& c : cases) EXPECT_EQ(engine::SplitArguments(c.text), c.words) << c.text;
}

}  // namespace
