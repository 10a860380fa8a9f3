#pragma once

#include <QString>
#include <QWebEngineUrlRequestInterceptor>

// Lets a page load only what it was given (data: addresses) and local files
// inside one folder: a document shown from the program's resources never
// reaches the network or the rest of the disk.
class FolderRequestFilter : public QWebEngineUrlRequestInterceptor {
public:
    FolderRequestFilter(QString folder, QObject* parent);

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    QString m_folder;
};
