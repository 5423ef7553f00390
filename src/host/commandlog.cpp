/*
 * Writes each command to the file before handing it to the wrapped host, and posts that host's
 * events as its own.
 */
#include "host/commandlog.h"

namespace sw {

namespace {

std::string dumped(const nlohmann::json& value) {
    // Texts from the language packs are UTF-8; a broken byte must not stop the log.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string commandLogLine(const HostCommand& command) {
    std::string line = "{\"mode\": " + dumped(command.mode);
    if (command.text) line += ", \"text\": " + dumped(*command.text);
    line += "}";
    return line;
}

CommandLog::CommandLog(NativeHost& inner, const std::filesystem::path& file)
    : m_inner(inner), m_out(file, std::ios::binary | std::ios::trunc) {
    m_inner.setEventSink([this](NativeEvent event) { post(std::move(event)); });
}

CommandLog::~CommandLog() {
    // The sink holds this object's address, so it has to be removed before the object is gone.
    m_inner.setEventSink({});
}

nlohmann::json CommandLog::command(const std::string& mode,
                                   const std::optional<nlohmann::json>& text) {
    // A file that failed to open or write costs only the log; the command still goes on.
    if (m_out) {
        m_out << commandLogLine({mode, text}) << '\n';
        m_out.flush();
    }
    return m_inner.command(mode, text);
}

}  // namespace sw
