// The legal notices screen `copyright`: one long scrolling text in English and Close, which
// returns to `info`. Built on the first visit and kept for the run, so that the rider finds
// the text where it was left.
#pragma once

#include <QString>

#include "core/sceneids.h"
#include "screens/scenecontroller.h"

namespace sw {

class Copyright : public sw::SceneController {
    Q_OBJECT
    // The same in every language, like the notice itself.
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString notice READ notice CONSTANT)

public:
    // The parts of the state record it reads or writes.
    struct Parts {
        explicit Parts(AppState& s) : nav(s) {}
        Navigation& nav;
    };

    Copyright(AppContext& app, Parts parts)
        : SceneController(app, scene::copyright, "Copyright"), m_parts(parts) {}

    bool persists() const override { return true; }
    void didShow() override;

    QString title() const;
    QString notice() const;

    // Touch ended on the Close tab.
    Q_INVOKABLE void close();

private:
    Parts m_parts;
};

}  // namespace sw
