#pragma once

#include "FixtureDatabase.h"
#include "KanaBrain.h"
#include "ProgressStoreFixture.h"

#include <SettingsSuite.h>
#include <WidgetTimelines.h>

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class RecordedTimelines : public vl::WidgetTimelines {
public:
    void reloadTimelines(const QString& kind) override { reloaded << kind; }
    QStringList reloaded;
};

// A progress store together with the small content database, both settings
// suites and a widget host that records reload requests, all installed as
// the shared ones.
class LearningCoreFixture : public ProgressStoreFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    KanaData kana(int index) const;
    KanaWord word(int id) const;
    Question kanaQuestion(int index, LangKind target = LangKind::hiragana) const;
    Question wordQuestion(int id) const;

    vl::SettingsSuite& standard() { return *m_standard; }
    vl::SettingsSuite& shared() { return *m_shared; }
    KanaBrain& brain() { return *m_brain; }
    RecordedTimelines timelines;

private:
    QTemporaryDir m_settings;
    std::unique_ptr<FixtureDatabase> m_content;
    std::unique_ptr<KanaBrain> m_brain;
    std::unique_ptr<vl::SettingsSuite> m_standard;
    std::unique_ptr<vl::SettingsSuite> m_shared;
};
