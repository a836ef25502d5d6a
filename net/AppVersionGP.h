#pragma once
// Play: the store's details page of the package (cache on), scraped for the
// version; a page without the markers leaves the version blank.
#include "net/AppVersionBase.h"

class AppVersionGP : public AppVersionBase {
public:
    void StartParseVersion() override;
    void ParseData(const std::string& bytes) override;
    // The version in a details page, "" when a marker is missing.
    static std::string ScrapeVersion(const std::string& page);
};
