/*
 * Picks the ad source from the configured channel; the three named channels are tested first and
 * win over isGP().
 */
#include "foundation/DataAd.h"

#include "foundation/Config.h"

DataAd& DataAd::main() {
    static DataAd instance;
    return instance;
}

std::string DataAd::mainSource() const {
    std::string ch = Config::main().channel();
    if (ch == "huawei" || ch == "taptap" || ch == "game4399") return "gdt";
    if (Config::main().isGP()) return "admob";
    return ch;
}
