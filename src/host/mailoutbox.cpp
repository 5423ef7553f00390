#include "host/mailoutbox.h"

#include <cstdio>
#include <fstream>
#include <string_view>
#include <utility>

namespace sw {

namespace {

constexpr std::string_view kPrefix = "mail-";

}  // namespace

MailOutbox::MailOutbox(std::filesystem::path dataDir) : m_dataDir(std::move(dataDir)) {}

int MailOutbox::nextNumber() const {
    // One past the highest mail already there, so mails of earlier runs are kept.
    int highest = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(kPrefix, 0) != 0) continue;
        int n = 0;
        if (std::sscanf(name.c_str() + kPrefix.size(), "%d", &n) == 1 && n > highest) highest = n;
    }
    return highest + 1;
}

std::filesystem::path MailOutbox::send(const std::string& attachment) {
    std::error_code ec;
    std::filesystem::create_directories(folder(), ec);
    if (ec) return {};
    char name[32];
    std::snprintf(name, sizeof name, "%s%04d.txt", kPrefix.data(), nextNumber());
    const std::filesystem::path path = folder() / name;

    const std::filesystem::path file = m_dataDir / attachment;
    const bool found = !attachment.empty() && std::filesystem::is_regular_file(file, ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return {};
    out << "Subject: Spokewise ride " << std::filesystem::path(attachment).stem().string() << "\n"
        << "Attachment: " << attachment << "\n"
        << "Path: " << file.string() << "\n";
    if (found) {
        out << "Size: " << std::filesystem::file_size(file, ec) << " bytes\n";
    } else {
        out << "Missing: no such file in the data directory\n";
    }
    out.flush();
    return out ? path : std::filesystem::path{};
}

}  // namespace sw
