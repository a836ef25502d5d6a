#pragma once
// Shared driver of the fuzz programs. Each program defines
//   void FuzzOne(const uint8_t* data, size_t size);   // must never crash
//   std::string MakeInput(std::mt19937& rng);           // one random input
// Built plainly, main() runs a seeded random loop for a bounded time (CI);
// built with TM_LIBFUZZER, libFuzzer drives FuzzOne instead.
//   tm_fuzz_x [--seconds S] [--seed N] [--iterations N]
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "engine/core/Log.h"

void FuzzOne(const uint8_t* data, size_t size);
std::string MakeInput(std::mt19937& rng);

namespace fuzz {
inline void QuietLogs() {
    engine::Log::SetDebugEnabled(false);
    engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
}
}  // namespace fuzz

#ifdef TM_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (fuzz::QuietLogs(), true);
    (void)quiet;
    FuzzOne(data, size);
    return 0;
}
#else
int main(int argc, char** argv) {
    double seconds = 2.0;
    unsigned seed = 20240601u;
    long maxIterations = -1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seconds")) seconds = std::atof(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seed")) seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (!std::strcmp(argv[i], "--iterations")) maxIterations = std::atol(argv[i + 1]);
    }
    fuzz::QuietLogs();
    std::mt19937 rng(seed);
    const auto start = std::chrono::steady_clock::now();
    long n = 0;
    while (maxIterations < 0 || n < maxIterations) {
        if ((n & 63) == 0 &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= seconds)
            break;
        std::string input = MakeInput(rng);
        FuzzOne(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        ++n;
    }
    std::printf("%s: %ld inputs, seed %u, no crash\n", argv[0], n, seed);
    return 0;
}
#endif
