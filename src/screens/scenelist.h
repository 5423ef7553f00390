// The scenes that exist, as a list model for the root view: one view per live scene, kept
// while its scene persists, shown only while its scene is current.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <vector>

#include "runtime/scenes.h"

namespace sw {

class SceneController;

class SceneList : public QAbstractListModel, public SceneObserver {
    Q_OBJECT
    Q_PROPERTY(QString current READ current NOTIFY currentChanged)
    // The scene left on screen once a change of scenes has run its course.
    Q_PROPERTY(QString settled READ settled NOTIFY settledChanged)

public:
    enum Role { ControllerRole = Qt::UserRole + 1, NameRole, ViewRole, PersistsRole };

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString current() const { return m_current; }
    QString settled() const { return m_settled; }
    SceneController* controller(const QString& name) const;
    // The Esc key: the back control of the scene shown, if it has one.
    Q_INVOKABLE void backKey();

    void sceneCreated(const std::string& name, Scene& scene) override;
    void sceneRemoved(const std::string& name) override;
    void currentChanged(const std::string& name) override;
    void settled(const std::string& name) override;

signals:
    void currentChanged();
    void settledChanged();
    // Just before a scene's row goes, while its controller still lives: the view is unloaded
    // first, so that none of its bindings runs against a controller that has gone.
    void sceneRemoving(const QString& name);

private:
    struct Row {
        QString name;
        SceneController* controller;
    };
    std::vector<Row> m_rows;
    QString m_current;
    QString m_settled;
};

}  // namespace sw
