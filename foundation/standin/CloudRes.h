#pragma once
// Cloud-resource switch and folders. Until the cloud-resource download lands
// this is a fixed answer: cloud resources off, the cloud folder under the
// packaged game resources. The fields are plain so that tests can point them
// at a folder of their own.
#include <string>

class CloudRes {
public:
    static CloudRes& main();

    bool enable = false;
    std::string rootPath = "GameRes/CloudRes";
    std::string rootPathGameRes = "GameRes";
};
