#pragma once

// Where the summary reports its confirmation: true ends the session, false
// (the summary of the baseline round) starts the lesson in the same session.
class MemoSummeryDelegate {
public:
    virtual ~MemoSummeryDelegate() = default;
    virtual void didCloseSummery(bool finish) = 0;
};
