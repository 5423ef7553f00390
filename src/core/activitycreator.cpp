/*
 * Parses major and minor out of the version macro; an unparsed part stays 0.
 */
#include "core/activitycreator.h"

#include <cstdio>

namespace sw {

CreatorVersion creatorVersion() {
    CreatorVersion v;
    std::sscanf(SPOKEWISE_VERSION, "%d.%d", &v.major, &v.minor);
    return v;
}

}  // namespace sw
