/*
 * Builds the one shared settings object on the first call.
 */
#include "foundation/standin/CloudRes.h"

CloudRes& CloudRes::main() {
    static CloudRes instance;
    return instance;
}
