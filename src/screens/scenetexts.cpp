/*
 * Looks a text up among those the screen has taken, and asks the catalogue about the key only on a
 * miss.
 */
#include "screens/scenetexts.h"

#include <QDebug>
#include <algorithm>

#include "core/catalogue.h"

namespace sw {

QString SceneTexts::get(const QString& key) const {
    const auto found = m_texts.constFind(key);
    if (found != m_texts.constEnd()) return found->toString();
    const std::string name = key.toStdString();
    const auto known = [&](const std::vector<std::string>& keys) {
        return std::find(keys.begin(), keys.end(), name) != keys.end();
    };
    // A key known to either list is merely not taken yet, so it stays silent.
    if (!known(Catalogue::keys()) && !known(Catalogue::ownKeys()))
        qWarning().noquote() << "spokewise: no catalogue text" << key;
    return {};
}

}  // namespace sw
