/*
 * Presents the live scenes to the view as a flat list model, one row per scene controller.
 * Creation and removal notices add and drop rows, while the current and settled names are kept
 * beside them. The Esc key is passed to the controller whose row bears the current name.
 */
#include "screens/scenelist.h"

#include "screens/scenecontroller.h"

namespace sw {

int SceneList::rowCount(const QModelIndex& parent) const {
    // Rows have no children, so a valid parent must report 0.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant SceneList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = m_rows[static_cast<std::size_t>(index.row())];
    switch (role) {
        case ControllerRole:
            // Stored as a plain QObject pointer, the type QML takes from a variant.
            return QVariant::fromValue(static_cast<QObject*>(row.controller));
        case NameRole:
            return row.name;
        case ViewRole:
            return row.controller->view();
        case PersistsRole:
            return row.controller->persists();
        default:
            return {};
    }
}

QHash<int, QByteArray> SceneList::roleNames() const {
    return {{ControllerRole, "controller"},
            {NameRole, "name"},
            {ViewRole, "view"},
            {PersistsRole, "persists"}};
}

SceneController* SceneList::controller(const QString& name) const {
    for (const Row& row : m_rows)
        if (row.name == name) return row.controller;
    return nullptr;
}

void SceneList::backKey() {
    if (SceneController* shown = controller(m_current)) shown->backKey();
}

void SceneList::sceneCreated(const std::string& name, Scene& scene) {
    auto* controller = dynamic_cast<SceneController*>(&scene);
    // A scene that is no SceneController gets no row, and its later removal then matches nothing.
    if (!controller) return;
    const int at = rowCount();
    beginInsertRows({}, at, at);
    m_rows.push_back({QString::fromStdString(name), controller});
    endInsertRows();
}

void SceneList::sceneRemoved(const std::string& name) {
    const QString key = QString::fromStdString(name);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].name != key) continue;
        // Sent while the row still exists, so a listener can still find the controller by name.
        emit sceneRemoving(key);
        beginRemoveRows({}, static_cast<int>(i), static_cast<int>(i));
        m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(i));
        endRemoveRows();
        // Stops here because the erase has shifted the later rows; one notice removes one row.
        return;
    }
}

void SceneList::currentChanged(const std::string& name) {
    m_current = QString::fromStdString(name);
    emit currentChanged();
}

void SceneList::settled(const std::string& name) {
    const QString scene = QString::fromStdString(name);
    // A repeated name is silent here, whereas currentChanged() signals every time.
    if (scene == m_settled) return;
    m_settled = scene;
    emit settledChanged();
}

}  // namespace sw
