#pragma once
// File listings for the generators, sorted by path so that what they write is
// the same from run to run whatever order the file system lists in.
#include <string>
#include <vector>

namespace tools {

// Regular files under `dir` (below it too when `recursive`) whose extension,
// the text after the last "." of the name, is exactly `ext`; "/" separated
// paths starting with `dir`, sorted. Nothing when the folder is missing.
std::vector<std::string> SortedFiles(const std::string& dir, const std::string& ext, bool recursive);
// The same for files of any of the extensions, all in one sorted list.
std::vector<std::string> SortedFiles(const std::string& dir, const std::vector<std::string>& exts, bool recursive);

}  // namespace tools
