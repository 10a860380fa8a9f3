#pragma once

namespace vl {

// The platform's prompt asking the learner to rate the program. The platform
// decides whether it is shown and does not say.
class StoreReview {
public:
    virtual ~StoreReview() = default;
    virtual void requestReview() = 0;

    // The program's: on the desktop there is no store, so the request is
    // written to the console.
    static StoreReview& shared();
    // Tests hand in their own; null returns to the program's.
    static void setSharedForTesting(StoreReview* review);
};

}  // namespace vl
