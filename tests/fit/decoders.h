// The outside decoders the activity-file tests read the files back with: the official FIT
// SDK (through Node.js, printing JSON) and xmllint. Paths come from the build.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace sw::fitfx {

struct Run {
    int exitCode = -1;
    std::string output;
};

// `command` through the shell, its standard output and exit code.
inline Run run(const std::string& command) {
    Run r;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 65536> buffer;
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        r.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

inline std::string quoted(const std::string& path) {
    return "'" + path + "'";
}

// The FIT SDK's reading of the file: isFIT, integrity, errors and messages by kind; a JSON
// null when the decoder itself failed.
inline nlohmann::json decodeFit(const std::string& path) {
    const Run r = run(quoted(SW_NODE) + " " + quoted(SW_FIT_DECODER) + " " + quoted(path));
    if (r.exitCode != 0) return nullptr;
    return nlohmann::json::parse(r.output, nullptr, false);
}

inline int xmllintCheck(const std::string& path) {
    return run(quoted(SW_XMLLINT) + " --noout " + quoted(path) + " 2>&1").exitCode;
}

// The result of an XPath expression over the file, without the line end xmllint adds.
inline std::string xpath(const std::string& path, const std::string& expression) {
    std::string out =
        run(quoted(SW_XMLLINT) + " --xpath \"" + expression + "\" " + quoted(path)).output;
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

}  // namespace sw::fitfx
