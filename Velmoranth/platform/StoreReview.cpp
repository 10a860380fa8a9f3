/*
 * Gives one process-wide review prompt that only logs the request. shared() first checks whether a
 * test has installed its own through setSharedForTesting.
 */
#include "StoreReview.h"

#include "Console.h"

namespace vl {

namespace {

class LoggedStoreReview : public StoreReview {
public:
    void requestReview() override { Console::standard().log(QStringLiteral("Store review requested")); }
};

StoreReview* testingReview = nullptr;

}  // namespace

StoreReview& StoreReview::shared() {
    if (testingReview)
        return *testingReview;
    static LoggedStoreReview review;
    return review;
}

void StoreReview::setSharedForTesting(StoreReview* review) {
    testingReview = review;
}

}  // namespace vl
