/*
 * Holds the two grouped kana values, seeded from a KanaBrain, and publishes them through Qt
 * signals. shared() returns a process-wide store over KanaBrain::shared() unless a test store has
 * been set. Each setter emits objectWillChange before storing and the matching changed signal
 * after.
 */
#include "DataStore.h"

#include "KanaBrain.h"

namespace {

DataStore* sharedForTesting = nullptr;

}  // namespace

DataStore::DataStore(KanaBrain& brain, QObject* parent) : QObject(parent) {
    setNatureDataByType(brain.natureDataByType());
    setKanaUIDataByType(brain.kanaUIDataByType());
}

DataStore& DataStore::shared() {
    if (sharedForTesting)
        return *sharedForTesting;
    // Built on the first call to shared() made without a test store and kept until exit; setting a
    // test store later leaves it in place.
    static DataStore store(KanaBrain::shared());
    return store;
}

void DataStore::setSharedForTesting(DataStore* store) {
    sharedForTesting = store;
}

void DataStore::setNatureDataByType(const Value& value) {
    emit objectWillChange();
    m_natureDataByType = value;
    emit natureDataByTypeChanged(m_natureDataByType);
}

void DataStore::setKanaUIDataByType(const Value& value) {
    emit objectWillChange();
    m_kanaUIDataByType = value;
    emit kanaUIDataByTypeChanged(m_kanaUIDataByType);
}

QMetaObject::Connection DataStore::subscribeNatureDataByType(const QObject* context, const Subscriber& subscriber) {
    // Called synchronously before the connection is made, so the subscriber sees the current value
    // even if no change ever follows.
    subscriber(m_natureDataByType);
    return connect(this, &DataStore::natureDataByTypeChanged, context, subscriber);
}

QMetaObject::Connection DataStore::subscribeKanaUIDataByType(const QObject* context, const Subscriber& subscriber) {
    subscriber(m_kanaUIDataByType);
    return connect(this, &DataStore::kanaUIDataByTypeChanged, context, subscriber);
}
