#pragma once

#include "KanaDataByType.h"

#include <QObject>

#include <functional>
#include <optional>

class KanaBrain;

// The kana table in the two grouped forms the screens show, published: a
// subscriber gets the current value at once and then every new one.
class DataStore : public QObject {
    Q_OBJECT

public:
    using Value = std::optional<KanaDataByType>;
    using Subscriber = std::function<void(const Value&)>;

    // Copies both forms from `brain`.
    explicit DataStore(KanaBrain& brain, QObject* parent = nullptr);

    // The store over KanaBrain::shared(), made on first use.
    static DataStore& shared();
    // Tests hand in their own store; null returns to the default one.
    static void setSharedForTesting(DataStore* store);

    const Value& natureDataByType() const { return m_natureDataByType; }
    const Value& kanaUIDataByType() const { return m_kanaUIDataByType; }
    void setNatureDataByType(const Value& value);
    void setKanaUIDataByType(const Value& value);

    // Calls `subscriber` with the current value now and with every later one
    // while `context` lives; the connection can end it earlier.
    QMetaObject::Connection subscribeNatureDataByType(const QObject* context, const Subscriber& subscriber);
    QMetaObject::Connection subscribeKanaUIDataByType(const QObject* context, const Subscriber& subscriber);

signals:
    // Sent before either published value changes.
    void objectWillChange();
    void natureDataByTypeChanged(const DataStore::Value& value);
    void kanaUIDataByTypeChanged(const DataStore::Value& value);

private:
    Value m_natureDataByType;
    Value m_kanaUIDataByType;
};
