// The notice that an unreadable settings document was kept aside, until the rider confirms
// it. A small mark file beside the kept copy says the notice is still owed, so a start after
// the app was stopped with the notice open shows it again. The mark lives outside the
// document, which may be the very thing that cannot be written.
#pragma once

#include <string>
#include <vector>

namespace sw {

// Leaves the mark beside `keptPath`; a mark that cannot be written is given up quietly.
void markNoticeOwed(const std::string& keptPath);
// The kept copies of `document` in `dir` whose notice is owed, oldest first. `justKept`, the
// copy this start made (or empty), is among them even when its mark could not be written.
std::vector<std::string> noticesOwed(const std::string& dir, const std::string& document,
                                     const std::string& justKept);
// The rider has seen the notice of `keptPath`: its mark goes, the copy stays.
void confirmNotice(const std::string& keptPath);

}  // namespace sw
