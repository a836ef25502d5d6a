// Random JSON (parsed from random text, or built as random values) asked
// through every getter with random keys: nothing may throw or crash.
#include <cstdlib>

#include "foundation/ConfigInternalBase.h"
#include "foundation/ImageResInternal.h"
#include "foundation/JsonUtil.h"
#include "tests/fuzz/FuzzMain.h"

namespace {

// One small pool serves both the generator and Probe, so random objects often hold the very key
// being asked for. It includes an empty key, a digit key and a key outside ASCII.
const char* const kKeys[] = {"a", "path", "board", "", "k", "0", "中"};

// Kinds 6 and 7, the containers, can be drawn only up to depth 4. Children of a container at depth
// 4 are made at depth 5, where the range stops at kind 5, so the recursion ends there.
JsonData RandomValue(std::mt19937& rng, int depth) {
    int kind = std::uniform_int_distribution<int>(0, depth > 4 ? 5 : 7)(rng);
    switch (kind) {
        case 0: return nullptr;
        case 1: return std::uniform_int_distribution<int>(0, 1)(rng) == 1;
        // The range reaches past 32 bits, so GetInt also meets whole numbers that do not fit an
        // int.
        case 2: return std::uniform_int_distribution<long long>(-5000000000LL, 5000000000LL)(rng);
        case 3: return std::uniform_real_distribution<double>(-1e12, 1e12)(rng);
        // Gives texts such as "-42,1,2", which start like a number but are not one as a whole.
        case 4: return std::to_string(std::uniform_int_distribution<int>(-300, 300)(rng)) + ",1,2";
        case 5: return kKeys[std::uniform_int_distribution<size_t>(0, std::size(kKeys) - 1)(rng)];
        case 6: {
            JsonData arr = JsonData::array();
            for (int i = std::uniform_int_distribution<int>(0, 3)(rng); i > 0; --i)
                arr.push_back(RandomValue(rng, depth + 1));
            return arr;
        }
        default: {
            JsonData obj = JsonData::object();
            // Four rounds may give fewer than four members, since a key drawn twice overwrites its
            // earlier value.
            for (int i = std::uniform_int_distribution<int>(0, 4)(rng); i > 0; --i)
                obj[kKeys[std::uniform_int_distribution<size_t>(0, std::size(kKeys) - 1)(rng)]] =
                    RandomValue(rng, depth + 1);
            return obj;
        }
    }
}

void Probe(const JsonData& j) {
    for (const char* key : kKeys) {
        (void)JsonUtil::ContainsKey(j, key);
        (void)JsonUtil::GetString(j, key, "d");
        (void)JsonUtil::GetInt(j, key, 7);
        (void)JsonUtil::GetBool(j, key, true);
        // The result is passed on unchecked, so whatever comes back for an absent key reaches the
        // pointer overloads too.
        const JsonData* sub = JsonUtil::GetJsonData(j, key);
        (void)JsonUtil::GetString(sub, "path");
        (void)JsonUtil::GetInt(sub, "board");
    }
    // The same document as a layer of the image table.
    ImageResInternal layer;
    // Other kinds of document leave rootJson at its default, and the layer getters below run on
    // that instead.
    if (j.is_object()) layer.rootJson = j;
    for (const char* key : kKeys) {
        (void)layer.GetImage(key);
        (void)layer.GetImageBoard(key);
        (void)layer.IsHasBoard(key);
        // The write follows the reads for the same key, so later keys and FindKeyByPath see a
        // layer already changed. 1e30 is far beyond any integer type.
        layer.SetImageBoard(key, Vector4{1e30f, -1e30f, 0.5f, 3});
    }
    (void)layer.FindKeyByPath("a");
}

}  // namespace

std::string MakeInput(std::mt19937& rng) {
    std::string text = RandomValue(rng, 0).dump();
    // Mutate some of them so the parser sees broken text as well.
    int cuts = std::uniform_int_distribution<int>(0, 3)(rng);
    // The empty check protects size() - 1, which would wrap around for an empty text after an
    // erase or a resize to 0.
    for (int i = 0; i < cuts && !text.empty(); ++i) {
        size_t at = std::uniform_int_distribution<size_t>(0, text.size() - 1)(rng);
        switch (std::uniform_int_distribution<int>(0, 2)(rng)) {
            case 0: text.erase(at, 1); break;
            // The literal has 12 characters, indices 0 to 11, so index 12 picks its terminating
            // zero and a zero byte is inserted as well.
            case 1: text.insert(at, 1, "{}[]\",:0-e\\\xFF"[std::uniform_int_distribution<int>(0, 12)(rng)]); break;
            default: text.resize(at); break;
        }
    }
    return text;
}

void FuzzOne(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = JsonUtil::Parse(text, "fuzz");
    if (parsed) {
        Probe(*parsed);
        for (auto& [k, v] : parsed->items()) Probe(v);
    }
    // Runs even when the text did not parse, so the getters see a default value on every input.
    Probe(JsonData());
}
