#pragma once
// One ad network of the ad configuration: its ids and its unit key per ad
// kind. "0" stands for "no unit of this kind". A record of a priority list
// carries only `source`.
#include <string>

struct AdInfo {
    std::string source, appid, appkey;
    std::string key_splash, key_splash_insert, key_banner, key_insert, key_native, key_video, key_insert_video;
};
