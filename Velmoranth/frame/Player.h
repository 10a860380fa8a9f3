#pragma once

#include <QUrl>

#include <functional>
#include <memory>

// What the sound player needs of an audio player.
class Player {
public:
    virtual ~Player() = default;
    // Whether playback started.
    virtual bool play() = 0;
    virtual void stop() = 0;
    // 0 plays once, n plays n + 1 times, a negative count loops until stopped.
    virtual int numberOfLoops() const = 0;
    virtual void setNumberOfLoops(int loops) = 0;
    virtual double duration() const = 0;
};

// Makes a player for a file, or null when the file cannot be loaded.
using PlayerKind = std::function<std::unique_ptr<Player>(const QUrl& url)>;
