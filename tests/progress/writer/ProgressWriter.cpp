// Records answers into the store named on the command line until it is
// killed, printing the number of each answer once recording it has returned.
// Answer n carries the response time n so the parent can find it again.

#include "VLDataManager.h"

#include <Console.h>

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

// Standard output carries the acknowledgements alone.
class SilentConsole : public vl::Console {
public:
    void print(const QString&) override {}
    void log(const QString&) override {}
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: progress_writer STORE FIRST-NUMBER\n");
        return 2;
    }
    SilentConsole console;
    VLDataManager store(QString::fromLocal8Bit(argv[1]), vl::Clock::system(), console);
    for (long long n = std::atoll(argv[2]);; ++n) {
        // Word answers go to one of the three words of their kana, each with a review record of its own.
        const TrainingItem item{QStringLiteral("r%1").arg(n % 50), QStringLiteral("s"), qint32(n % 2),
                                n % 2 ? std::optional<qint32>(qint32(n % 6)) : std::nullopt, 0, 1, 0};
        if (!store.record(item, n % 3 ? AnswerStatus::right : AnswerStatus::wrong, double(n), 2.0))
            return 1;
        std::printf("%lld\n", n);
        std::fflush(stdout);
    }
}
