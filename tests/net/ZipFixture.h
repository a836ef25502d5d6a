#pragma once
// Zip archives made for the tests with libzip: named entries with their
// bytes, a name ending in "/" for a folder, and links.
#include <sys/stat.h>
#include <zip.h>

#include <string>
#include <vector>

namespace ziptest {

struct Entry {
    std::string name;
    std::string bytes;
    bool link = false;  // a Unix symbolic link whose target is `bytes`
};

// Writes the archive; false when libzip refused.
inline bool MakeZip(const std::string& path, const std::vector<Entry>& entries) {
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) return false;
    for (const auto& e : entries) {
        if (!e.name.empty() && e.name.back() == '/') {
            if (zip_dir_add(z, e.name.c_str(), ZIP_FL_ENC_UTF_8) < 0) return zip_discard(z), false;
            continue;
        }
        zip_source_t* src = zip_source_buffer(z, e.bytes.data(), e.bytes.size(), 0);
        zip_int64_t idx = zip_file_add(z, e.name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (idx < 0) return zip_source_free(src), zip_discard(z), false;
        if (e.link)
            zip_file_set_external_attributes(z, zip_uint64_t(idx), 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    return zip_close(z) == 0;
}

}  // namespace ziptest
