// File locations the app may use: documents (the data directory), caches and temporary.
#pragma once

#include <string>

namespace sw {

struct Locations {
    std::string documents;
    std::string caches;
    std::string temporary;
};

}  // namespace sw
