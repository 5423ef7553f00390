#include "host/hostcommand.h"

#include "core/numbers.h"

namespace sw {

std::string commandText(const std::optional<nlohmann::json>& text) {
    if (!text || text->is_null()) return {};
    if (text->is_string()) return text->get<std::string>();
    if (text->is_number()) return formatNumber(text->get<double>());
    return text->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace sw
