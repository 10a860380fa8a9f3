#include "LookupFixture.h"

#include <SceneModule.h>
#include <Screen.h>
#include <Sound.h>
#include <Strings.h>

#include <QCoreApplication>

namespace {

class RecordingPlayer : public Player {
public:
    RecordingPlayer(QStringList& log, QString file) : m_log(log), m_file(std::move(file)) {}
    bool play() override {
        m_log << m_file;
        return true;
    }
    void stop() override {}
    int numberOfLoops() const override { return m_loops; }
    void setNumberOfLoops(int loops) override { m_loops = loops; }
    double duration() const override { return 1.0; }

private:
    QStringList& m_log;
    QString m_file;
    int m_loops = 0;
};

}  // namespace

void LookupFixture::SetUp() {
    LearningCoreFixture::SetUp();
    scopedScheduler = std::make_unique<vl::ScopedScheduler>(scheduler);
    vl::Strings::setTableForTesting("base");
    Sound::resetForTesting();
    Sound::setPlayerKind(
        [this](const QUrl& url) { return std::make_unique<RecordingPlayer>(played, url.fileName()); });
    SceneModule::setMakerForTesting([](vl::Console&, vl::Clock&, QWidget*) { return nullptr; });
}

void LookupFixture::TearDown() {
    SceneModule::setMakerForTesting({});
    Sound::resetForTesting();
    vl::Strings::setTableForTesting({});
    scopedScheduler.reset();
    LearningCoreFixture::TearDown();
}

void LookupFixture::learnWords(const QList<int>& ids) {
    for (int id : ids) {
        clock.advance(1);
        ASSERT_TRUE(store().recordTraining(wordQuestion(id), AnswerStatus::right, 1.0)) << id;
    }
}

void LookupFixture::settle() {
    scheduler.advance(vl::Screen::transitionSeconds + 0.1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
