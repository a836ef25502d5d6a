/*
 * Collects matching regular files and sorts their paths. The single-extension form wraps its
 * argument in a list and calls the other, so both follow the same rules.
 */
#include "tools/editor/SortedFiles.h"

#include <algorithm>
#include <filesystem>

#include "foundation/FileUtil.h"

namespace fs = std::filesystem;

namespace tools {

std::vector<std::string> SortedFiles(const std::string& dir, const std::string& ext, bool recursive) {
    return SortedFiles(dir, std::vector<std::string>{ext}, recursive);
}

std::vector<std::string> SortedFiles(const std::string& dir, const std::vector<std::string>& exts, bool recursive) {
    std::vector<std::string> out;
    std::error_code ec;
    // The error_code forms are used throughout so that a missing or unreadable folder gives an
    // empty list, not an exception.
    if (!fs::is_directory(dir, ec)) return out;
    auto take = [&](const fs::directory_entry& e) {
        std::error_code ec2;
        if (!e.is_regular_file(ec2)) return;
        std::string p = e.path().generic_string();
        if (std::find(exts.begin(), exts.end(), FileUtil::GetFileExt(p)) != exts.end()) out.push_back(p);
    };
    if (recursive) {
        // An error while stepping ends the loop and keeps the files gathered so far.
        for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            take(*it);
    } else {
        for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
            take(*it);
    }
    // Plain character order: "a10.png" comes before "a2.png".
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace tools
