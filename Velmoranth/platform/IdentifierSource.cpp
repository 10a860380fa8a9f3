/*
 * Gives the system identifier source: each call makes a random UUID, written upper-case without
 * braces.
 */
#include "IdentifierSource.h"

#include <QUuid>

namespace vl {

namespace {

class UuidIdentifiers : public IdentifierSource {
public:
    QString next() override { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }
};

}  // namespace

IdentifierSource& IdentifierSource::system() {
    static UuidIdentifiers source;
    return source;
}

}  // namespace vl
