#pragma once

#include "SettingsSuite.h"

#include <QTemporaryDir>

// Fresh standard and app-group suites in a folder of their own for each test.
class SettingsFixture {
public:
    SettingsFixture() {
        vl::SettingsSuite::setStandardForTesting(&standard);
        vl::SettingsSuite::setSharedGroupForTesting(&shared);
    }
    ~SettingsFixture() {
        vl::SettingsSuite::setStandardForTesting(nullptr);
        vl::SettingsSuite::setSharedGroupForTesting(nullptr);
    }

    QTemporaryDir dir;
    vl::SettingsSuite standard{dir.path() + "/standard.json"};
    vl::SettingsSuite shared{dir.path() + "/group.velmoranth.share.json"};
};
