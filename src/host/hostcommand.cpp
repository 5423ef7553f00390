/*
 * Turns a command's optional JSON payload into text; booleans, arrays and objects become compact
 * JSON, with invalid UTF-8 replaced.
 */
#include "host/hostcommand.h"

#include "core/jsonvalues.h"

namespace sw {

std::string commandText(const std::optional<nlohmann::json>& text) {
    if (!text || text->is_null()) return {};
    if (text->is_string() || text->is_number()) return textOf(*text);
    return text->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace sw
