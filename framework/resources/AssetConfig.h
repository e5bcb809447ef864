#pragma once

#include <string>

namespace framework {

// One line of the path-to-package map: a resource path (usually with its file
// extension) and the package that holds it.
struct AssetConfig {
    std::string pathInResources;
    std::string bundleName;
};

}  // namespace framework
