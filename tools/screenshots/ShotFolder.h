#pragma once

#include <QDir>
#include <QString>

#include <iostream>
#include <optional>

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
