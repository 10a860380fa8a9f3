#include "SharedGraphicsContext.h"

#include <QCoreApplication>
#include <QOpenGLContext>

// Qt's own setter of the context every other one shares with.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace vl {

namespace {

void ignoreMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// Every context made from now on, the windows' own included, shares with the
// shared one. Qt expects this at start, and says so; set at start, though, it
// would make the context at start.
void shareEveryContext() {
    const QtMessageHandler previous = qInstallMessageHandler(ignoreMessage);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qInstallMessageHandler(previous);
}

}  // namespace

void SharedGraphicsContext::ensure() {
    if (QOpenGLContext::globalShareContext())
        return;
    auto* context = new QOpenGLContext;
    if (!context->create()) {
        delete context;
        return;
    }
    qt_gl_set_global_share_context(context);
    shareEveryContext();
}

}  // namespace vl
