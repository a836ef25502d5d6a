/*
 * Exercises a process-wide key-value store against real files and checks memory, disk and the
 * error log together. The fixture gives a test its own temporary folder, closes any store left
 * open, and collects error lines that the tests count. The usual path is Open, set, Save, then a
 * second Open, so that the later reads come from the file and not from memory. Fault tests wrap
 * the call under test in a make/undo pair and undo before they check results, so a failed check
 * cannot leave limits or file modes changed. The last test forks a process that saves in a loop
 * and kills it at random moments.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are, so results can be compared exactly. A file that cannot
// be opened gives an empty string, not a failure.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces the whole file. The stream closes when the function returns, so the bytes are written
// out before the next Open reads them.
void WriteText(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X in place, so it needs a writable buffer; afterwards tmpl
        // holds the real folder name.
        std::string tmpl = (fs::path(::testing::TempDir()) / "prefs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        store = (dir / "prefs.json").string();
        Log::SetSink([this](LogLevel level, const std::string& line) {
            // Lines of other levels are dropped, so they cannot upset the exact error counts in
            // the tests.
            if (level == LogLevel::Error) errors.push_back(line);
        });
        Preferences::Close();
    }
    void TearDown() override {
        // Closed while the folder still exists and the sink still points at a live fixture. The
        // sink captures `this`, so it has to go before the object does.
        Preferences::Close();
        Log::SetSink(nullptr);
        std::error_code ec;
        // remove_all needs owner rights on the folder to empty it. The error_code overloads keep a
        // folder that is already gone from throwing.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }

    // Every entry of the folder but the store itself.
    std::vector<std::string> OtherFiles() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (auto& e : fs::directory_iterator(dir, ec))
            if (e.path().filename() != "prefs.json") names.push_back(e.path().filename().string());
        // Directory order is unspecified; sorting lets tests compare the list with a fixed one.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir;
    std::string store;
    // Error lines since the start of the test or since its last clear().
    std::vector<std::string> errors;
};

// Used both as keys and as values. The explicit length 10 keeps the nul and the six letters behind
// it; built from the bare literal, the string would end at "nul".
const std::vector<std::string> kOddTexts = {
    "",
    "STR_KEY_LANGUAGE",
    "spin_lastTime",
    "with \"quotes\" and \\backslash\\",
    "new\nline\r\ttab",
    "emoji \xF0\x9F\x98\x80 and \xE4\xB8\xAD\xE6\x96\x87",
    std::string("nul\0inside", 10),
    "{\"looks\": [\"like json\"]}",
    "\x7F control \x01",
};

TEST_F(PreferencesTest, OddKeysAndValuesRoundTripThroughTheFile) {
    ASSERT_TRUE(Preferences::Open(store));
    const std::vector<int> ints = {0, -1, 1, INT_MAX, INT_MIN};
    // 1.0 and 3.0 must come back as floats although they are whole, -0.0 must keep its sign, and
    // FLT_TRUE_MIN is the smallest denormal.
    const std::vector<float> floats = {0.1f, -0.0f, 1.0f, 3.0f, FLT_MAX, -FLT_MIN, FLT_TRUE_MIN, 7.038531e-26f};
    for (size_t i = 0; i < kOddTexts.size(); ++i) {
        // Values are taken from the other end of the list: with nine texts, key 0 gets value 8 and
        // key 1 gets value 7. A store that mixed up keys and values would fail here, while the
        // next line stores equal pairs.
        Preferences::SetString("s/" + kOddTexts[i], kOddTexts[kOddTexts.size() - 1 - i]);
        Preferences::SetString(kOddTexts[i], kOddTexts[i]);
    }
    for (size_t i = 0; i < ints.size(); ++i) Preferences::SetInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) Preferences::SetFloat("f" + std::to_string(i), floats[i]);
    ASSERT_TRUE(Preferences::Save());

    // The defaults "?", 42 and 42.0f are not among the stored values, so a lost key cannot pass by
    // luck.
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        for (size_t i = 0; i < kOddTexts.size(); ++i) {
            EXPECT_EQ(Preferences::GetString("s/" + kOddTexts[i], "?"), kOddTexts[kOddTexts.size() - 1 - i]);
            EXPECT_EQ(Preferences::GetString(kOddTexts[i], "?"), kOddTexts[i]);
        }
        for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(Preferences::GetInt("i" + std::to_string(i), 42), ints[i]);
        for (size_t i = 0; i < floats.size(); ++i) {
            float got = Preferences::GetFloat("f" + std::to_string(i), 42.0f);
            EXPECT_EQ(got, floats[i]) << i;
            // -0.0f == 0.0f is true, so equality alone would miss a lost sign.
            EXPECT_EQ(std::signbit(got), std::signbit(floats[i])) << i;
        }
    };
    check("in memory");
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(store)) << testing::PrintToString(errors);
    check("after reopening");
    EXPECT_TRUE(errors.empty());

    // Readable by people: UTF-8 as it is, a format version, short floats.
    std::string text = ReadText(store);
    EXPECT_NE(text.find("\xF0\x9F\x98\x80"), std::string::npos);
    // Widened to double, 0.1f would print as 0.10000000149011612; finding "0.1," shows that the
    // shortest float form was written.
    EXPECT_NE(text.find("0.1,"), std::string::npos) << text;
    auto doc = nlohmann::json::parse(text);
    EXPECT_EQ(doc["version"], 1);
    EXPECT_EQ(doc["values"]["STR_KEY_LANGUAGE"], "STR_KEY_LANGUAGE");
}

TEST_F(PreferencesTest, IntFloatAndTextAreSeparateTypes) {
    ASSERT_TRUE(Preferences::Open(store));
    Preferences::SetString("text", "5");
    Preferences::SetInt("int", 3);
    // The same number as the int, so the type alone tells them apart. If the file lost the
    // difference between 3 and 3.0, the check after reopening would fail.
    Preferences::SetFloat("float", 3.0f);
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        // The text "5" is not parsed as a number: a getter of the wrong type gives its default, as
        // for a missing key.
        EXPECT_EQ(Preferences::GetInt("text", 9), 9);
        EXPECT_EQ(Preferences::GetFloat("text", 1.5f), 1.5f);
        EXPECT_EQ(Preferences::GetString("int", "d"), "d");
        EXPECT_EQ(Preferences::GetFloat("int", 1.5f), 1.5f);
        EXPECT_EQ(Preferences::GetInt("float", -1), -1);
        EXPECT_EQ(Preferences::GetString("float", "d"), "d");
        EXPECT_EQ(Preferences::GetInt("int", -1), 3);
        EXPECT_EQ(Preferences::GetFloat("float", -1), 3.0f);
        EXPECT_EQ(Preferences::GetInt("missing"), 0);
        EXPECT_EQ(Preferences::GetString("missing"), "");
        EXPECT_TRUE(Preferences::HasKey("text"));
        EXPECT_FALSE(Preferences::HasKey("missing"));
    };
    check("in memory");
    ASSERT_TRUE(Preferences::Save());
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(store));
    check("after reopening");

    // A setter of another type replaces value and type.
    Preferences::SetInt("text", 7);
    EXPECT_EQ(Preferences::GetInt("text"), 7);
    EXPECT_EQ(Preferences::GetString("text", "gone"), "gone");
}

TEST_F(PreferencesTest, RefusesKeysAndValuesThatCannotBeStored) {
    ASSERT_TRUE(Preferences::Open(store));
    // One sample for each way to break UTF-8: a byte that never occurs, a lead byte alone, an
    // overlong form, a surrogate, a code point above U+10FFFF, and a sequence cut short after good
    // text.
    const std::vector<std::string> badUtf8 = {"\xFF", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                                              "ok\xE2\x82"};
    for (const auto& bad : badUtf8) {
        SCOPED_TRACE(testing::PrintToString(bad));
        size_t before = errors.size();
        Preferences::SetInt(bad, 1);
        Preferences::SetString(bad, "x");
        Preferences::SetString("k", bad);
        // One error for each of the three calls above: bad key with an int, bad key with a text,
        // good key with a bad text.
        EXPECT_EQ(errors.size(), before + 3);
        EXPECT_FALSE(Preferences::HasKey(bad));
        EXPECT_FALSE(Preferences::HasKey("k"));
    }
    Preferences::SetFloat("f", 2.5f);
    // JSON has no notation for these values. A refused setter leaves the earlier 2.5 in place and
    // does not stop the next Save.
    for (float f : {NAN, INFINITY, -INFINITY}) Preferences::SetFloat("f", f);
    EXPECT_EQ(Preferences::GetFloat("f"), 2.5f);
    EXPECT_TRUE(Preferences::Save());
}

TEST_F(PreferencesTest, OnlySavedValuesReachTheDisk) {
    ASSERT_TRUE(Preferences::Open(store));
    Preferences::SetInt("coin", 10);
    Preferences::SetString("name", "a");
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("coin", 20);
    Preferences::SetInt("unsaved_key", 1);
    Preferences::DeleteKey("name");
    EXPECT_EQ(ReadText(store).find("unsaved_key"), std::string::npos);

    // Close does not save: coin 20, the new key and the deletion of "name" are all lost, so the
    // reopened store shows 10 and "a" again.
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(store));
    EXPECT_EQ(Preferences::GetInt("coin"), 10);
    EXPECT_EQ(Preferences::GetString("name"), "a");
    EXPECT_FALSE(Preferences::HasKey("unsaved_key"));

    Preferences::DeleteKey("name");
    ASSERT_TRUE(Preferences::Save());
    // Open on the path already in use reads the file again, so no Close is needed to see what is
    // on disk.
    ASSERT_TRUE(Preferences::Open(store));
    EXPECT_FALSE(Preferences::HasKey("name"));
    EXPECT_TRUE(Preferences::HasKey("coin"));

    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("coin"));
    ASSERT_TRUE(Preferences::Save());
    ASSERT_TRUE(Preferences::Open(store));
    EXPECT_FALSE(Preferences::HasKey("coin"));
}

TEST_F(PreferencesTest, ABatchReachesTheDiskWholeAtItsOutermostEnd) {
    ASSERT_TRUE(Preferences::Open(store));
    Preferences::SetInt("coin", 10);
    ASSERT_TRUE(Preferences::Save());
    {
        PreferencesBatch outer;
        Preferences::SetInt("coin", 15);
        EXPECT_TRUE(Preferences::Save());  // due, not written
        {
            PreferencesBatch inner;
            Preferences::SetInt("level", 7);
            // Also only noted. The end of the inner batch must not write either, because the outer
            // one is still open; the file keeps coin 10 and has no level.
            EXPECT_TRUE(Preferences::Save());
        }
        EXPECT_TRUE(Preferences::inBatch());
        EXPECT_EQ(Preferences::GetInt("level"), 7);  // readers see it at once
        EXPECT_EQ(ReadText(store).find("level"), std::string::npos);
        EXPECT_NE(ReadText(store).find("10"), std::string::npos);
        // Performs the write that both Save calls asked for and returns its result, which a
        // destructor could not do.
        EXPECT_TRUE(outer.Commit());
    }
    EXPECT_FALSE(Preferences::inBatch());
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(store));
    EXPECT_EQ(Preferences::GetInt("coin"), 15);
    EXPECT_EQ(Preferences::GetInt("level"), 7);

    // A batch in which nobody asked for a save writes nothing, and an end
    // without a beginning is an error, not a save.
    { PreferencesBatch quiet; Preferences::SetInt("coin", 99); }
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(store));
    // The 99 lived in memory alone and went with Close, so the value of the last real save is
    // back.
    EXPECT_EQ(Preferences::GetInt("coin"), 15);
    EXPECT_FALSE(Preferences::EndBatch());
    EXPECT_FALSE(errors.empty());
}

TEST_F(PreferencesTest, OpenSwitchesStores) {
    std::string other = (dir / "other.json").string();
    ASSERT_TRUE(Preferences::Open(store));
    Preferences::SetInt("coin", 5);
    ASSERT_TRUE(Preferences::Save());
    ASSERT_TRUE(Preferences::Open(other));
    EXPECT_EQ(Preferences::path(), other);
    EXPECT_FALSE(Preferences::HasKey("coin"));
    ASSERT_TRUE(Preferences::Open(store));
    EXPECT_EQ(Preferences::GetInt("coin"), 5);
    // Opening a path with no file succeeds with an empty store and creates nothing; a file appears
    // with the first Save.
    EXPECT_FALSE(fs::exists(other));

    EXPECT_FALSE(Preferences::Open(""));
    // A refused Open leaves the current store in use.
    EXPECT_EQ(Preferences::path(), store);
}

TEST_F(PreferencesTest, DefaultStoreIsInThePersistentDataFolder) {
    Application::SetDataPaths(dir.string(), dir.string());
    // No Open has been called: with no store open, the path comes from the data folder, and the
    // setter and Save below work on that default store.
    EXPECT_EQ(Preferences::path(), dir.string() + "/prefs.json");
    Preferences::SetInt("KEY_ENABLE_PLAYSOUND", 1);
    EXPECT_TRUE(Preferences::Save());
    // The data paths outlive the test, so they are reset before the folder is removed.
    Application::SetDataPaths("", "");
    EXPECT_EQ(nlohmann::json::parse(ReadText(dir / "prefs.json"))["values"]["KEY_ENABLE_PLAYSOUND"], 1);
}

// One damaged file. keepsCoin also tells whether a store file exists right after Open, since a
// file with nothing usable is moved away and not rewritten.
struct CorruptCase {
    const char* name;
    std::string content;
    bool keepsCoin;  // the good value "coin": 5 survives
};

std::string ValidStoreText() {
    // 74 bytes long, so the half used as a truncated file ends at byte 37, inside the "name" key
    // and after a complete "coin": 5. The coin must still be dropped, because a text that does not
    // parse is not salvaged in part.
    return "{\n  \"values\": {\n    \"coin\": 5,\n    \"name\": \"player\"\n  },\n  \"version\": 1\n}\n";
}

TEST_F(PreferencesTest, UnreadableStoreIsKeptAsideAndDefaultsUsed) {
    std::string valid = ValidStoreText();
    // Damage to the document as a whole loses all values. In the last case the document is sound
    // and single entries are dropped: wrong types, 4294967296 and -2147483649 outside the int
    // range, and 1e300 outside the float range.
    const std::vector<CorruptCase> cases = {
        {"empty file", "", false},
        {"garbage", std::string("\x00\xFF\x13garbage{{", 13), false},
        {"truncated", valid.substr(0, valid.size() / 2), false},
        {"truncated after the values", valid.substr(0, valid.rfind('}')), false},
        {"JSON array", "[1, 2, 3]", false},
        {"JSON string", "\"coin\"", false},
        {"no version", R"({"values": {"coin": 5}})", false},
        {"newer version", R"({"version": 2, "values": {"coin": 5}})", false},
        {"values not an object", R"({"version": 1, "values": [["coin", 5]]})", false},
        {"bad UTF-8 in a text", "{\"version\": 1, \"values\": {\"coin\": 5, \"n\": \"\xFF\"}}", false},
        {"wrong value types",
         R"({"version": 1, "values": {"coin": 5, "list": [1], "obj": {"a": 1}, "flag": true, "none": null,
             "big": 4294967296, "small": -2147483649, "huge": 1e300}})",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so the file kept aside gets number 1 again.
        fs::remove_all(dir);
        fs::create_directory(dir);
        errors.clear();
        WriteText(store, c.content);

        EXPECT_FALSE(Preferences::Open(store));
        // ASSERT, because errors[0] is read next. One line is logged per Open, even when several
        // entries are dropped.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(store), std::string::npos) << errors[0];
        EXPECT_EQ(Preferences::GetInt("coin", 7), c.keepsCoin ? 5 : 7);
        EXPECT_EQ(Preferences::GetString("name", "d"), "d");
        for (const char* k : {"list", "obj", "flag", "none", "big", "small", "huge"}) EXPECT_FALSE(Preferences::HasKey(k));
        EXPECT_EQ(OtherFiles(), std::vector<std::string>{"prefs.json.corrupt-1"});
        EXPECT_EQ(ReadText(store + ".corrupt-1"), c.content);
        // A partly readable store is rewritten with what could be read.
        EXPECT_EQ(fs::exists(store), c.keepsCoin);

        // The store works normally after the failed Open: it can be saved and reopened without a
        // complaint, and the copy kept aside stays byte for byte the same.
        Preferences::SetInt("after", 1);
        ASSERT_TRUE(Preferences::Save());
        EXPECT_TRUE(Preferences::Open(store));
        EXPECT_EQ(Preferences::GetInt("after"), 1);
        EXPECT_EQ(Preferences::GetInt("coin", 7), c.keepsCoin ? 5 : 7);
        EXPECT_EQ(ReadText(store + ".corrupt-1"), c.content);
    }
}

// A store that is there but cannot be read is never replaced: the game runs
// on defaults, its saves are refused, and the file is read again once the
// fault has passed. A FIFO in the store's place does not block the start.
TEST_F(PreferencesTest, StoreThatCannotBeReadIsNeverReplaced) {
    struct Fault {
        const char* name;
        std::function<void()> make;
        std::function<void()> undo;
    };
    rlimit oldFiles{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &oldFiles), 0);
    std::vector<int> taken;
    const std::string valid = ValidStoreText();
    // The lambdas hold references to oldFiles, taken and valid, so those are declared before the
    // list and outlive it.
    std::vector<Fault> faults = {
        {"too many open files",
         [&] {
             // Every descriptor up to the limit taken: the next open fails with EMFILE.
             rlimit few = oldFiles;
             // Just the soft limit is lowered; it can be raised again without privileges.
             few.rlim_cur = 64;
             ::setrlimit(RLIMIT_NOFILE, &few);
             // dup returns the lowest free descriptor until none is left below the limit, then -1.
             // It needs descriptor 0 to be open.
             for (int fd; (fd = ::dup(0)) >= 0;) taken.push_back(fd);
         },
         [&] {
             for (int fd : taken) ::close(fd);
             taken.clear();
             ::setrlimit(RLIMIT_NOFILE, &oldFiles);
         }},
        {"a FIFO in its place",
         [&] {
             fs::remove(store);
             ASSERT_EQ(::mkfifo(store.c_str(), 0600), 0);
         },
         [&] {
             fs::remove(store);
             WriteText(store, valid);
         }},
        {"a folder in its place",
         [&] {
             fs::remove(store);
             fs::create_directory(store);
         },
         [&] {
             fs::remove(store);
             WriteText(store, valid);
         }},
    };
    if (::geteuid() != 0)  // the superuser reads a file of mode 000
        faults.push_back({"no permission", [&] { fs::permissions(store, fs::perms::none); },
                          [&] { fs::permissions(store, fs::perms::owner_read | fs::perms::owner_write); }});
    for (const auto& f : faults) {
        SCOPED_TRACE(f.name);
        fs::remove_all(dir);
        fs::create_directory(dir);
        WriteText(store, valid);
        errors.clear();
        f.make();
        const bool opened = Preferences::Open(store);
        // Undone at once, since the checks below need free descriptors and a readable file.
        f.undo();
        EXPECT_FALSE(opened);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("cannot read " + store), std::string::npos) << errors[0];
        EXPECT_EQ(Preferences::GetInt("coin", 7), 7);

        Preferences::SetInt("coin", 1);
        // The file is readable again by now, yet Save still refuses: this store was never loaded,
        // and writing coin 1 would destroy the 5 on disk. A successful Open lifts the refusal.
        EXPECT_FALSE(Preferences::Save());
        EXPECT_FALSE(Preferences::Save());
        // One error from Open and one from the first refused Save; the second refusal is silent.
        EXPECT_EQ(errors.size(), 2u) << "the refusal is logged once";
        EXPECT_EQ(ReadText(store), valid);
        EXPECT_TRUE(OtherFiles().empty()) << testing::PrintToString(OtherFiles());

        EXPECT_TRUE(Preferences::Open(store));
        EXPECT_EQ(Preferences::GetInt("coin"), 5);
        Preferences::SetInt("coin", 6);
        EXPECT_TRUE(Preferences::Save());
    }
}

TEST_F(PreferencesTest, KeptAsideFilesAreNeverOverwritten) {
    WriteText(store + ".corrupt-1", "first");
    WriteText(store, "second");
    EXPECT_FALSE(Preferences::Open(store));
    // The first Open moved "second" away, so this creates a new file. Numbers already taken are
    // skipped: "second" becomes 2 and "third" becomes 3.
    WriteText(store, "third");
    EXPECT_FALSE(Preferences::Open(store));
    EXPECT_EQ(ReadText(store + ".corrupt-1"), "first");
    EXPECT_EQ(ReadText(store + ".corrupt-2"), "second");
    EXPECT_EQ(ReadText(store + ".corrupt-3"), "third");
}

TEST_F(PreferencesTest, UnfinishedSaveIsIgnoredAndRemoved) {
    WriteText(store, ValidStoreText());
    WriteText(store + ".tmp.Ab12Cd", "{\"version\": 1, \"val");
    // A leftover is matched by the full store name, so the temporary file of another store in the
    // same folder must stay.
    WriteText(dir / "other.json.tmp.Ab12Cd", "not ours");
    EXPECT_TRUE(Preferences::Open(store));
    EXPECT_EQ(Preferences::GetInt("coin"), 5);
    EXPECT_EQ(OtherFiles(), std::vector<std::string>{"other.json.tmp.Ab12Cd"});
    EXPECT_TRUE(errors.empty());
}

// A save that cannot complete reports false, logs, keeps memory and the old file.
TEST_F(PreferencesTest, FailedSaveKeepsValuesAndOldFile) {
    struct Fault {
        const char* name;
        std::function<void()> make;
        std::function<void()> undo;
        // False where the fault itself takes the old file away, which leaves nothing to compare.
        bool oldFileRemains;
    };
    rlimit oldLimit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    std::string storeCopy;
    const std::vector<Fault> faults = {
        {"disk full",
         [&] {
             ::signal(SIGXFSZ, SIG_IGN);
             // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending
             // the process. 200 bytes cannot hold the 1000-character text set below.
             rlimit small = oldLimit;
             small.rlim_cur = 200;
             ::setrlimit(RLIMIT_FSIZE, &small);
         },
         [&] {
             ::setrlimit(RLIMIT_FSIZE, &oldLimit);
             ::signal(SIGXFSZ, SIG_DFL);
         },
         true},
        {"store path is a folder",
         [&] {
             storeCopy = ReadText(store);
             fs::remove(store);
             fs::create_directory(store);
         },
         [&] {
             fs::remove(store);
             WriteText(store, storeCopy);
         },
         false},
        {"folder gone", [&] { fs::remove_all(dir); }, [&] { fs::create_directory(dir); }, false},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.name);
        fs::remove_all(dir);
        fs::create_directory(dir);
        ASSERT_TRUE(Preferences::Open(store));
        Preferences::SetInt("coin", 1);
        ASSERT_TRUE(Preferences::Save());
        std::string before = ReadText(store);

        Preferences::SetInt("coin", 2);
        Preferences::SetString("long", std::string(1000, 'x'));
        errors.clear();
        f.make();
        bool saved = Preferences::Save();
        f.undo();
        EXPECT_FALSE(saved);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("save failed"), std::string::npos) << errors[0];
        EXPECT_EQ(Preferences::GetInt("coin"), 2);
        if (f.oldFileRemains) {
            EXPECT_EQ(ReadText(store), before);
        }
        // A failed save cleans up its own temporary file.
        EXPECT_TRUE(OtherFiles().empty()) << testing::PrintToString(OtherFiles());

        // No setter is called again: the failed save left the values in memory and still due, so a
        // plain retry writes them.
        ASSERT_TRUE(Preferences::Save());
        ASSERT_TRUE(Preferences::Open(store));
        EXPECT_EQ(Preferences::GetInt("coin"), 2);
        EXPECT_EQ(Preferences::GetString("long").size(), 1000u);
    }
}

// A process killed at any moment of its saves leaves a readable store that
// holds at least every value whose Save() had returned true.
TEST_F(PreferencesTest, KilledWhileSavingNeverCorruptsOrLosesSavedValues) {
    ASSERT_TRUE(Preferences::Open(store));
    // Lengths run from 0 to 49. The child never touches these keys, so key49 with its 49
    // characters later shows that old values survive too.
    for (int k = 0; k < 50; ++k) Preferences::SetString("key" + std::to_string(k), std::string(k, 'v'));
    ASSERT_TRUE(Preferences::Save());

    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> delayMs(1, 40);
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // The highest counter that any child reported after a successful Save; the store may never
    // fall below it.
    int lastReported = 0;
    // At least 5 and at most 40 rounds. From the sixth on, the loop also stops once 1.5 seconds
    // have passed and some save has been reported.
    int rounds = 0;
    // Random kills within 40 ms; on a machine so busy that no save finishes
    // that fast, later rounds wait for the child's first save and kill it
    // right after, so the test always sees saves it can hold the store to.
    while (rounds < 40 && (rounds < 5 || lastReported == 0 || Clock::now() - start < std::chrono::milliseconds(1500))) {
        ++rounds;
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child has to leave through _exit. Returning would run the rest of the test and the
        // fixture's cleanup in a second process, on the same folder.
        if (pid == 0) {
            ::close(fds[0]);
            Preferences::Open(store);
            // Continues from the value on disk, so the counter grows across rounds and reports of
            // different children can be compared.
            int i = Preferences::GetInt("counter");
            // Ends the child on its own if the parent never gets to kill it.
            const auto giveUp = Clock::now() + std::chrono::seconds(10);
            while (Clock::now() < giveUp) {
                ++i;
                Preferences::SetInt("counter", i);
                // The changing length makes successive files differ in size, so a mix of old and
                // new content would not parse by chance.
                Preferences::SetString("varying", std::string(static_cast<size_t>(i % 500), 'x'));
                // Reported after Save has returned true, never before. A kill between the two
                // leaves the disk one ahead of the report, which the test allows.
                if (Preferences::Save() && ::write(fds[1], &i, sizeof i) != sizeof i) break;
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        std::string received;
        // Returns false on a timeout, an error or the end of the pipe. The end can be seen because
        // the parent has closed its own writing end.
        auto drain = [&](int timeoutMs) {
            pollfd p{fds[0], POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) <= 0) return false;
            char buf[4096];
            ssize_t n = ::read(fds[0], buf, sizeof buf);
            if (n <= 0) return false;
            received.append(buf, static_cast<size_t>(n));
            return true;
        };
        const bool awaitFirstSave = lastReported == 0 && rounds > 5;
        const auto killAt = Clock::now() + std::chrono::milliseconds(awaitFirstSave ? 5000 : delayMs(rng));
        // Reading while waiting keeps the pipe from filling up, which would block the child in
        // write and stop its saves.
        while (Clock::now() < killAt && !(awaitFirstSave && !received.empty())) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(killAt - Clock::now()).count();
            // The deadline can pass between the loop test and this line, and poll takes a negative
            // timeout as waiting for ever, hence the floor of 0.
            drain(static_cast<int>(std::max<long long>(left, 0)));
        }
        ::kill(pid, SIGKILL);
        int status = 0;
        // The child must be gone before the parent opens the store, or two processes would work on
        // the same files.
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // Reports written before the kill stay in the pipe and are collected here up to its end.
        while (drain(1000)) {
        }
        ::close(fds[0]);
        // The bytes are a row of ints. An incomplete one at the end is ignored: 10 bytes with
        // 4-byte ints give offsets 0 and 4.
        for (size_t off = 0; off + sizeof(int) <= received.size(); off += sizeof(int)) {
            int v;
            std::memcpy(&v, received.data() + off, sizeof v);
            lastReported = std::max(lastReported, v);
        }

        ASSERT_TRUE(Preferences::Open(store)) << "round " << rounds;
        // A child killed before its first save returned leaves no counter yet.
        ASSERT_GE(Preferences::GetInt("counter", 0), lastReported) << "round " << rounds;
        ASSERT_EQ(Preferences::GetString("key49").size(), 49u);
    }
    EXPECT_GT(lastReported, 0) << "the saving process never got to save";
    // Temporary files left by killed saves are expected, so Open removes them without logging an
    // error.
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
    std::vector<std::string> others = OtherFiles();
    // The last Open removed the temporary file of the last killed save.
    EXPECT_TRUE(others.empty()) << testing::PrintToString(others);
}

}  // namespace
