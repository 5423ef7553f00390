// A file kept open for appending while the path written to stays the same: each text goes to
// the OS in one write, so a crash or a kill of the app loses nothing already written, without
// the cost of opening and closing the file for every line. A failed write closes the file and
// the next one opens it again.
#pragma once

#include <string>
#include <string_view>

namespace sw {

class AppendFile {
public:
    AppendFile() = default;
    // A copy (of the state record that holds one) opens a file of its own when it writes.
    AppendFile(const AppendFile&) {}
    AppendFile& operator=(const AppendFile&) {
        close();
        return *this;
    }
    ~AppendFile() { close(); }

    // Appends `text` to the file at `path`, created when missing; false when it cannot be
    // opened or written.
    bool append(const std::string& path, std::string_view text);
    // Flushes what was appended to the disk (data only); false when nothing is open or it fails.
    bool sync();
    // A descriptor of the open file of its own, for a flush on another thread; -1 when none.
    int duplicate() const;
    // The next append opens the file anew, as a file put in place of the open one needs.
    void close();

private:
    int m_fd = -1;
    std::string m_path;
};

}  // namespace sw
