#pragma once

#include "FixtureDatabase.h"

#include <Clock.h>
#include <DatabaseManager.h>
#include <RandomSource.h>

#include <QByteArray>
#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Fixture content (the full calendar and a few words) as the widgets' shared
// database, a home folder of its own for the settings the widgets read, the
// English string table, a clock and a seeded random source.
class WidgetFixture : public ::testing::Test {
protected:
    WidgetFixture();
    ~WidgetFixture() override;

    // Replaces the app-group suite's file with `json` as the program does
    // (a new file renamed over the old one).
    void writeGroupSuite(const QByteArray& json);
    void storeWordList(const QList<int>& ids);

    static QDateTime local(int year, int month, int day, int hour, int minute = 0);
    static FixtureDatabase content(const QString& extraSql = {});

    QTemporaryDir home;
    FixtureDatabase fixture = content();
    DatabaseManager database{fixture.path()};
    vl::ManualClock clock{local(2024, 5, 6, 10, 0)};
    vl::SeededRandom random{7};

private:
    QByteArray m_configHome;
    QByteArray m_stateHome;
};
