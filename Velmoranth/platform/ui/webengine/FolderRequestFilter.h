#pragma once

#include <QWebEngineUrlRequestInterceptor>

// Every page of the program shares one profile, so one filter decides for
// all of them from the page a request is made for. A page shown from a local
// file loads only from that file's folder (a document shown from the
// program's resources never reaches the network or the rest of the disk);
// any other page loads what it was given (data: addresses) and the links the
// learner follows, which its link handler has already allowed.
class FolderRequestFilter : public QWebEngineUrlRequestInterceptor {
public:
    explicit FolderRequestFilter(QObject* parent);

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};
