#pragma once
// The CSV reader of the language tables (on libcsv). Rows are records of comma
// separated fields; a field in double quotes may hold commas and line breaks,
// and a doubled double quote inside it stands for one. Lines that start with
// "#" and empty lines are skipped; a leading UTF-8 byte-order mark and CRLF
// or CR line ends are accepted (a line break inside quotes is kept as "\n").
//
// A malformed row (text after a closing quote, or a quote that never closes)
// is dropped with an error line; reading goes on with the next line.
#include <string>
#include <string_view>
#include <vector>

class CsvReader {
public:
    using Row = std::vector<std::string>;

    // `source` names the table in error lines.
    static std::vector<Row> Parse(std::string_view text, const std::string& source = "csv");
};
