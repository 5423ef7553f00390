// The catalogue texts a screen shows, as the screen last took them (a screen keeps the
// language it was built with until it takes its texts again). Views read a text by its key;
// a key the catalogue does not have is a fault of the view, not an empty text, and is
// reported on the log so that the end-to-end runs fail on it.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace sw {

class SceneTexts : public QObject {
    Q_OBJECT

public:
    explicit SceneTexts(QObject* parent = nullptr) : QObject(parent) {}

    // The text of a catalogue key; "" while the screen has not taken it yet.
    Q_INVOKABLE QString get(const QString& key) const;

    const QVariantMap& map() const { return m_texts; }
    void set(const QString& key, const QString& text) { m_texts.insert(key, text); }

private:
    QVariantMap m_texts;
};

}  // namespace sw
