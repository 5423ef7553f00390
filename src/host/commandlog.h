// A host decorator that writes every command to a file, one JSON object a line,
// {"mode": "...", "text": ...} with the text as the command carries it (text, number or list;
// absent when the command has none), flushed line by line so a crash keeps what was sent.
// Commands then go on to the wrapped host, whose events come out of this one.
#pragma once

#include <filesystem>
#include <fstream>

#include "core/hostcommands.h"
#include "core/nativehost.h"

namespace sw {

class CommandLog : public NativeHost {
public:
    // `inner` must outlive this log; its event sink is taken over.
    CommandLog(NativeHost& inner, const std::filesystem::path& file);
    ~CommandLog() override;
    CommandLog(const CommandLog&) = delete;
    CommandLog& operator=(const CommandLog&) = delete;

    nlohmann::json command(const std::string& mode,
                           const std::optional<nlohmann::json>& text) override;

    bool ok() const { return static_cast<bool>(m_out); }  // the file could be opened

private:
    NativeHost& m_inner;
    std::ofstream m_out;
};

// The log line for one command, without its line feed.
std::string commandLogLine(const HostCommand& command);

}  // namespace sw
