#pragma once

struct Question;

// Where an impression page reports that it was read to its end.
class MemoImpressionViewDelegate {
public:
    virtual ~MemoImpressionViewDelegate() = default;
    virtual void didFinishImpression(const Question& question) = 0;
};
