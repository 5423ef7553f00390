// The child of the kill-during-save test: saves two large settings documents in turn as
// DIR/qwerty, through the app's own atomic save, until it is killed. Says "ready" on stdout
// once both are built, so that the kills fall among the saves.
#include <filesystem>
#include <iostream>

#include "core/loadsave.h"
#include "tools/bigdocument.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: save_loop DIR BASE-DOCUMENT\n";
        return 2;
    }
    const std::filesystem::path base(argv[2]);
    const std::string baseDir = base.parent_path().string();
    const auto baseDoc = sw::LoadSave({baseDir, baseDir, baseDir}).loadTable(base.filename());
    if (!baseDoc) {
        std::cerr << "save_loop: cannot read " << base << '\n';
        return 2;
    }
    const nlohmann::json docs[] = {sw::test::bigDocument(*baseDoc, "A"),
                                   sw::test::bigDocument(*baseDoc, "B")};
    const sw::LoadSave storage({argv[1], argv[1], argv[1]});
    std::cout << "ready" << std::endl;
    for (int i = 1;; ++i)
        if (!storage.saveTable(docs[i % 2], "qwerty")) return 1;
}
