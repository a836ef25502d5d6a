/*
 * Turns a complete MP3 held in memory into 16-bit PCM with libmpg123. All the input is fed to one
 * handle up front, then a loop pulls decoded bytes until the library reports the end or asks for
 * more, which here means the end as well. The handle lives in a unique_ptr, so every return path
 * frees it, while the library itself is started once per process.
 */
#include "engine/audio/Mp3Decoder.h"

#include <mpg123.h>

#include <memory>
#include <mutex>

namespace engine {

namespace {

struct HandleCloser {
    void operator()(mpg123_handle* h) const {
        mpg123_close(h);
        mpg123_delete(h);
    }
};

// The result of the single mpg123_init call is kept, so a failed start is reported to each later
// caller and not tried again.
bool InitLibrary() {
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] { ok = mpg123_init() == MPG123_OK; });
    return ok;
}

}  // namespace

bool Mp3Decoder::Decode(std::string_view bytes, DecodedPcm& out, std::string& error) {
    out = {};
    if (bytes.empty()) {
        error = "no bytes";
        return false;
    }
    if (!InitLibrary()) {
        error = "the MP3 decoder could not start";
        return false;
    }
    int err = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleCloser> h(mpg123_new(nullptr, &err));
    if (!h) {
        error = std::string("the MP3 decoder could not start: ") + mpg123_plain_strerror(err);
        return false;
    }
    mpg123_param(h.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // Every rate, mono or stereo, always 16-bit signed samples.
    mpg123_format_none(h.get());
    // Allowing only 16-bit output at each rate the library lists is what lets the read loop treat
    // the buffer as int16_t.
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i)
        mpg123_format(h.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(h.get()) != MPG123_OK ||
        mpg123_feed(h.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) != MPG123_OK) {
        error = std::string("the MP3 decoder refused the data: ") + mpg123_strerror(h.get());
        return false;
    }
    std::vector<unsigned char> buffer(64 * 1024);
    bool haveFormat = false;
    for (;;) {
        size_t done = 0;
        int rc = mpg123_read(h.get(), buffer.data(), buffer.size(), &done);
        if (rc == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0, encoding = 0;
            mpg123_getformat(h.get(), &rate, &channels, &encoding);
            // The first report sets the format; a later one passes only with the same rate and
            // channel count, since out has room for a single pair.
            if (haveFormat && (rate != out.frequency || channels != out.channels)) {
                error = "the stream changes its format midway";
                return false;
            }
            out.frequency = static_cast<int>(rate);
            out.channels = channels;
            haveFormat = true;
        }
        // This runs before the end test so that samples delivered together with a final status are
        // kept; 4608 bytes, for instance, append 2304 samples.
        if (done > 0) {
            const auto* s = reinterpret_cast<const int16_t*>(buffer.data());
            out.samples.insert(out.samples.end(), s, s + done / sizeof(int16_t));
        }
        if (rc == MPG123_NEED_MORE || rc == MPG123_DONE) break;
        if (rc != MPG123_OK && rc != MPG123_NEW_FORMAT) {
            error = std::string("MP3 decoding failed: ") + mpg123_strerror(h.get());
            return false;
        }
    }
    if (!haveFormat || out.channels <= 0 || out.frequency <= 0 || out.samples.empty()) {
        error = "no MPEG audio frame in the data";
        out = {};
        return false;
    }
    return true;
}

}  // namespace engine
