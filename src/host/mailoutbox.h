// The simulated mail composer: each "mail" request becomes one text file in the data
// directory's outbox/ folder, naming the ride file it would attach, so a run can be checked
// for what it tried to send.
#pragma once

#include <filesystem>
#include <string>

namespace sw {

class MailOutbox {
public:
    explicit MailOutbox(std::filesystem::path dataDir);

    // Writes the next "mail-NNNN.txt"; returns its path, or an empty path when it cannot.
    std::filesystem::path send(const std::string& attachment);
    std::filesystem::path folder() const { return m_dataDir / "outbox"; }

private:
    int nextNumber() const;

    std::filesystem::path m_dataDir;
};

}  // namespace sw
