#pragma once

#include "Sound.h"

#include <QString>
#include <QStringList>

#include <utility>

// A player that plays nothing and writes down, on each play, the name of the
// sound it was made for.
class CountingPlayer : public Player {
public:
    CountingPlayer(QStringList& plays, QString name) : m_plays(plays), m_name(std::move(name)) {}
    bool play() override {
        m_plays << m_name;
        return true;
    }
    void stop() override {}
    int numberOfLoops() const override { return 0; }
    void setNumberOfLoops(int) override {}
    double duration() const override { return 1; }

private:
    QStringList& m_plays;
    QString m_name;
};
