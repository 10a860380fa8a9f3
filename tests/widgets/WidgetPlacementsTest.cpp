/*
 * Checks that the placements record keeps QSettings' INI layout in both directions. The kinds used
 * contain characters INI treats specially: separators, quotes, backslashes, spaces at the ends,
 * "@", "#", brackets, control characters, NUL, non-ASCII and "%". readByQSettings reads the
 * widgets array the way QSettings code would. One test saves through the store and reads back
 * through both QSettings and the store. The other writes through QSettings and compares the
 * store's reading with QSettings' reading of a copy.
 */
#include "RecordingConsole.h"

#include <WidgetPlacements.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The record keeps the layout QSettings gives it, both ways: what the host
// wrote through QSettings before is read as QSettings reads it, and what it
// writes now, QSettings (an older host) reads as it was meant.

// Escaped, so a failure shows which character went astray.
void PrintTo(const WidgetPlacement& placement, std::ostream* out) {
    *out << '{' << QString(placement.kind).toUtf8().toPercentEncoding(" ;,=@#[]\\\"").toStdString() << ", "
         << placement.family.toStdString() << ", " << placement.position.x() << ' ' << placement.position.y() << '}';
}

namespace {

// Families alternate small and medium. x runs from -40 in steps of 37 and y down from 100000, so
// the third entry is small at (34, 99998), which covers negative and large coordinates.
QList<WidgetPlacement> awkward() {
    const QStringList kinds{"VelmoranthDateWidget", "a;b", "a,b", "q\"x", "back\\slash", " lead", "trail ",
                            "@at", "@@two", "日本語", "nl\nx", "eq=x", "tab\tx", QString("\x01") + "ctl",
                            QString("nul") + QChar(0) + "9", "\x7f", "#hash", "[br]", "😀 wide", "%41",
                            "; \"both\", ", "ends\\"};
    QList<WidgetPlacement> placements;
    for (const QString& kind : kinds)
        placements << WidgetPlacement{kind, placements.size() % 2 ? "medium" : "small",
                                      QPoint(-40 + 37 * int(placements.size()), 100000 - int(placements.size()))};
    return placements;
}

QList<WidgetPlacement> readByQSettings(const QString& path) {
    QSettings settings(path, QSettings::IniFormat);
    QList<WidgetPlacement> placements;
    // Returns the array's recorded size, so a file without the array gives an empty list.
    const int count = settings.beginReadArray("widgets");
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        placements << WidgetPlacement{settings.value("kind").toString(), settings.value("family").toString(),
                                      settings.value("position").toPoint()};
    }
    return placements;
}

class WidgetPlacementsTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    RecordingConsole console;
};

TEST_F(WidgetPlacementsTest, WhatItWritesQSettingsReadsAsMeant) {
    WidgetPlacements store(folder.filePath("widgets.ini"), console);
    ASSERT_TRUE(store.save(awkward()));
    EXPECT_EQ(readByQSettings(store.filePath()), awkward());
    EXPECT_EQ(store.load(), awkward());
    EXPECT_TRUE(console.logged.isEmpty()) << console.logged.join("\n").toStdString();
}

TEST_F(WidgetPlacementsTest, WhatQSettingsWroteIsReadAsQSettingsReadsIt) {
    const QString written = folder.filePath("written.ini");
    {
        // This QSettings is scoped so it writes the file when destroyed, before the copy below is
        // taken.
        QSettings settings(written, QSettings::IniFormat);
        const QList<WidgetPlacement> placements = awkward();
        settings.beginWriteArray("widgets", int(placements.size()));
        for (int i = 0; i < placements.size(); ++i) {
            settings.setArrayIndex(i);
            settings.setValue("kind", placements[i].kind);
            settings.setValue("family", placements[i].family);
            settings.setValue("position", placements[i].position);
        }
        settings.endArray();
    }
    // A copy: QSettings would answer for the file it wrote from memory.
    const QString copy = folder.filePath("copy.ini");
    ASSERT_TRUE(QFile::copy(written, copy));
    // The store is held to what QSettings reads and not to awkward() itself, so any character
    // QSettings alters is expected to be altered the same way.
    EXPECT_EQ(WidgetPlacements(written, console).load(), readByQSettings(copy));
    EXPECT_TRUE(console.logged.isEmpty()) << console.logged.join("\n").toStdString();
}

}  // namespace
