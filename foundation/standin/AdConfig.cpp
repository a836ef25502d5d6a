/*
 * Builds the one shared switch object on the first call.
 */
#include "foundation/standin/AdConfig.h"

namespace Vantor::AdKit::AdConfig {

AdConfig& AdConfig::main() {
    static AdConfig instance;
    return instance;
}

}  // namespace Vantor::AdKit::AdConfig
