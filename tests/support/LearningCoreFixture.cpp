/*
 * Builds on the progress-store fixture with a content database made from two SQL fixtures, a
 * KanaBrain over that database, two settings suites in a temporary folder, and the recording
 * timelines. SetUp installs each of them as the shared instance, after the base has opened the
 * store. TearDown uninstalls them in reverse order before the base tears the store down. The
 * helpers look kana and words up by number and build choice questions from them. A missing item
 * records a test failure rather than aborting the test.
 */
#include "LearningCoreFixture.h"

void LearningCoreFixture::SetUp() {
    ProgressStoreFixture::SetUp();
    m_content = std::make_unique<FixtureDatabase>(
        FixtureDatabase::fromFixtures({"content_schema.sql", "content_small.sql"}));
    m_brain = std::make_unique<KanaBrain>(m_content->path());
    KanaBrain::setSharedForTesting(m_brain.get());
    m_standard = std::make_unique<vl::SettingsSuite>(m_settings.filePath("standard.json"));
    m_shared = std::make_unique<vl::SettingsSuite>(m_settings.filePath("group.velmoranth.share.json"));
    vl::SettingsSuite::setStandardForTesting(m_standard.get());
    vl::SettingsSuite::setSharedGroupForTesting(m_shared.get());
    vl::WidgetTimelines::setSharedForTesting(&timelines);
}

void LearningCoreFixture::TearDown() {
    vl::WidgetTimelines::setSharedForTesting(nullptr);
    vl::SettingsSuite::setSharedGroupForTesting(nullptr);
    vl::SettingsSuite::setStandardForTesting(nullptr);
    KanaBrain::setSharedForTesting(nullptr);
    ProgressStoreFixture::TearDown();
}

KanaData LearningCoreFixture::kana(int index) const {
    for (const KanaData& kana : m_brain->allKanaData()) {
        if (kana.index == index)
            return kana;
    }
    // Returns a default KanaData after the failure, so the test runs on and reports more.
    ADD_FAILURE() << "no kana " << index;
    return {};
}

KanaWord LearningCoreFixture::word(int id) const {
    const QList<KanaWord> found = m_brain->fetchAllWords({id});
    if (found.isEmpty())
        ADD_FAILURE() << "no word " << id;
    // value(0) gives a default KanaWord when nothing was found.
    return found.value(0);
}

Question LearningCoreFixture::kanaQuestion(int index, LangKind target) const {
    return Question("k", std::nullopt, QuestionType::choice, {}, QuestionData(kana(index)), LangKind::romaji, target,
                    QuestionCategory::kana);
}

Question LearningCoreFixture::wordQuestion(int id) const {
    return Question("w", std::nullopt, QuestionType::choice, {}, QuestionData(word(id)), LangKind::hiragana,
                    LangKind::chinese, QuestionCategory::word);
}
