#pragma once

#include "Player.h"

#include <QString>
#include <QStringList>

#include <utility>

// A player that plays nothing and writes down, on each play, the name of the
// file it was made for.
class RecordingPlayer : public Player {
public:
    RecordingPlayer(QStringList& log, QString file) : m_log(log), m_file(std::move(file)) {}

    // Players that write every play to `log` under the sound's file name.
    static PlayerKind kind(QStringList& log) {
        return [&log](const QUrl& url) { return std::make_unique<RecordingPlayer>(log, url.fileName()); };
    }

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
