#pragma once

#include <SettingsSuite.h>

#include <QTemporaryDir>

#include <memory>

// A standard settings suite of its own for one test, so tests running side
// by side never share the learner's flags.
class TemporarySettings {
public:
    TemporarySettings() : m_suite(std::make_unique<vl::SettingsSuite>(m_dir.filePath("standard.json"))) {
        vl::SettingsSuite::setStandardForTesting(m_suite.get());
    }
    ~TemporarySettings() { vl::SettingsSuite::setStandardForTesting(nullptr); }
    TemporarySettings(const TemporarySettings&) = delete;
    TemporarySettings& operator=(const TemporarySettings&) = delete;

    vl::SettingsSuite& suite() { return *m_suite; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<vl::SettingsSuite> m_suite;
};
