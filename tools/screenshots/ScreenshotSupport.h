#pragma once

#include <KanaBrain.h>

#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QString>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <iostream>
#include <optional>

// What the screenshot tools share: their output folder, letting the screens
// settle, writing a picture, and the words of the content.

// The output folder a screenshot tool is given as its one argument, made if
// missing; none (after saying why) when the call is wrong or it cannot be made.
inline std::optional<QDir> shotFolder(int argc, char** argv, const char* program) {
    if (argc != 2) {
        std::cerr << "usage: " << program << " <output folder>\n";
        return std::nullopt;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::cerr << "cannot make " << out.path().toStdString() << '\n';
        return std::nullopt;
    }
    return out;
}

// Runs the event loop for a while so layouts, animations and first frames land.
inline void settle(int milliseconds = 300) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The window as it is on the screen: GPU views that draw in windows of their
// own (the 3D scenes) are in it, where QWidget::grab leaves them out.
inline QImage grabOnScreen(QWidget& window) {
    return window.screen()->grabWindow(window.winId()).toImage();
}

inline void savePicture(const QImage& image, const QString& path) {
    if (!image.save(path))
        qFatal("cannot write %s", qPrintable(path));
    std::cout << "wrote " << path.toStdString() << '\n';
}

// Every word of the content database (identifiers run from 1 and stay well
// under this bound).
inline QList<KanaWord> contentWords() {
    QList<int> ids;
    for (int id = 1; id <= 1000; ++id)
        ids << id;
    return KanaBrain::shared().fetchAllWords(ids);
}
