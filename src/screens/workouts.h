// The workout list `workouts`, reached from the trainer dashboard's Plans: the rider's files
// of the data folder's `workouts/` by file name, then the shipped plans, each with its name,
// length and a small profile; a file that is no plan shows why instead and cannot be opened.
// The folder is read anew on each visit, off the UI thread; until it comes the list says so.
// A row opens the plan's detail.
#pragma once

#include <QString>
#include <QVariantList>

#include "core/sceneids.h"
#include "runtime/framelisteners.h"
#include "screens/scenecontroller.h"

namespace sw {

class Workouts : public sw::SceneController {
    Q_OBJECT
    // One map a row: name, duration, reason ("" for a plan), ridable, columns (the profile).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY rowsChanged)

public:
    static constexpr int kProfileColumns = 48;

    struct Parts {
        explicit Parts(AppState& s) : nav(s), settings(s) {}
        Navigation& nav;
        const SettingsState& settings;
    };

    Workouts(AppContext& app, Parts parts)
        : SceneController(app, scene::workouts, "Workouts"), m_parts(parts) {}
    ~Workouts() override;

    void create() override;
    void didShow() override;

    QVariantList rows() const { return m_rows; }
    bool loading() const { return m_loading; }

    // Row 1.. in display order; a row that is no plan does nothing.
    Q_INVOKABLE void openRow(int row);
    Q_INVOKABLE void goBack();
    void backKey() override { goBack(); }

signals:
    void rowsChanged();

private:
    void makeRows();

    Parts m_parts;
    ListenerId m_listener = 0;
    QVariantList m_rows;
    bool m_loading = true;
};

}  // namespace sw
