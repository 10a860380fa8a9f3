/*
 * Parses JSON text into nested QVariants through nlohmann's SAX interface. Each container is built
 * on a stack as the parser opens it and is added to its parent when it closes. Objects become
 * QVariantMaps, arrays become QVariantLists, and integers become qlonglong where they fit,
 * otherwise double. read() turns either a thrown parser exception or a callback's refusal into a
 * problem text and no value.
 */
#include "JsonVariantReader.h"

#include <QVariantList>
#include <QVariantMap>

#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

namespace vl {

namespace {

using Json = nlohmann::json;

// Builds the values as the parser meets them, one open container per level.
class VariantBuilder : public nlohmann::json_sax<Json> {
public:
    explicit VariantBuilder(int deepestNesting) : m_deepest(deepestNesting) {}

    bool null() override { return add(QVariant()); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(qlonglong(value)); }
    bool number_unsigned(number_unsigned_t value) override {
        // Values above qint64's maximum, such as 2^63, become doubles and may lose precision.
        if (value <= std::uint64_t(std::numeric_limits<qint64>::max()))
            return add(qlonglong(value));
        return add(double(value));
    }
    // The number's source text is ignored.
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(QString::fromStdString(value)); }
    bool binary(binary_t&) override { return fail(QStringLiteral("binary data")); }

    bool start_object(std::size_t) override { return open(true); }
    bool key(string_t& key) override {
        // The key waits on the innermost container until add() receives its value.
        m_open.back().key = QString::fromStdString(key);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        return fail(QString::fromUtf8(error.what()));
    }

    QVariant result() const { return m_result; }
    QString problem() const { return m_problem; }

private:
    struct Container {
        bool isObject = false;
        QVariantMap object;
        QVariantList array;
        QString key;
    };

    // A value with no open container is the whole document; in an object, a repeated key replaces
    // the earlier value.
    bool add(const QVariant& value) {
        if (m_open.empty())
            m_result = value;
        else if (m_open.back().isObject)
            m_open.back().object.insert(m_open.back().key, value);
        else
            m_open.back().array.append(value);
        return true;
    }

    bool open(bool isObject) {
        // With deepestNesting 2, [[1]] is accepted but [[[1]]] fails on the third open; 0 rejects
        // any container.
        if (int(m_open.size()) >= m_deepest)
            return fail(QStringLiteral("nested deeper than %1 levels").arg(m_deepest));
        m_open.push_back({isObject, {}, {}, {}});
        return true;
    }

    bool close() {
        // Moved out before popping, then added to the parent, or kept as the result when it was
        // outermost.
        Container done = std::move(m_open.back());
        m_open.pop_back();
        return add(done.isObject ? QVariant(std::move(done.object)) : QVariant(std::move(done.array)));
    }

    bool fail(const QString& problem) {
        m_problem = problem;
        // Returning false makes sax_parse stop and return false.
        return false;
    }

    int m_deepest;
    std::vector<Container> m_open;
    QVariant m_result;
    QString m_problem;
};

}  // namespace

// problem is written without a check when parsing fails, so it must not be null.
std::optional<QVariant> JsonVariantReader::read(QByteArrayView text, int deepestNesting, QString* problem) {
    VariantBuilder builder(deepestNesting);
    bool read = false;
    try {
        // Errors can come back either as an exception or as a false return, and both are handled.
        read = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const Json::exception& error) {
        *problem = QString::fromUtf8(error.what());
        return std::nullopt;
    }
    // A refusal reports the builder's own reason, such as the depth limit.
    if (!read) {
        *problem = builder.problem();
        return std::nullopt;
    }
    return builder.result();
}

}  // namespace vl
