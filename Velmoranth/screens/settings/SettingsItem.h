#pragma once

#include <QList>
#include <QString>
#include <optional>

// The sections of the settings list, in the order they are declared; the
// list shows action, contact, version and about, and no terms.
enum class SettingsSection { terms, version, contact, action, about };

// One row of the settings list.
struct SettingsItem {
    // How the row is drawn: a row with an optional picture and a disclosure
    // mark (normal, danger in red), a centred text, or a small plain line.
    enum class Type { normal, danger, centeredText, pureText };

    QString title;
    std::optional<QString> secondaryTitle;
    Type type = Type::normal;
    // False for a row that has nothing to open (its address is not set up).
    std::optional<bool> enabled;
    // Picture resource shown at the row's end; empty for none.
    QString customImage;
    QString identifier;

    bool isEnabled() const { return enabled.value_or(true); }
    bool operator==(const SettingsItem&) const = default;
};

struct SettingsSnapshotSection {
    SettingsSection section;
    QList<SettingsItem> items;

    bool operator==(const SettingsSnapshotSection&) const = default;
};

using SettingsSnapshot = QList<SettingsSnapshotSection>;
