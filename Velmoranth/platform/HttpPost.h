#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace vl {

// The program's one network request, made in a module of its own so that the
// network library (with its Kerberos and proxy libraries, some megabytes) is
// mapped with the first request, never at start.
struct HttpPost {
    // Told once: nothing when the server took the body (a 2xx answer), or
    // what went wrong (no answer within the time, a refusal, another status).
    using Completion = std::function<void(std::optional<QString> error)>;
    // Posts `body` as JSON to `url`.
    using Function = void (*)(const QUrl& url, const QByteArray& body, int timeoutMs, Completion completion);

    static constexpr const char* moduleName = "velmoranth_network";
    static constexpr const char* symbol = "velmoranth_post_json";
};

}  // namespace vl
