#include "probeverdict.h"

ExchangeRecord::Verdict probeVerdict(const WaitingBytesJudgement &judgement)
{
    using Verdict = ExchangeRecord::Verdict;
    if (judgement.answered)
        return judgement.exceptionCode != 0 ? Verdict::Exception : Verdict::Answer;
    if (judgement.garbled)
        return Verdict::Garbled;
    if (judgement.previousAnswered)
        return Verdict::LateAnswer;
    return judgement.echo ? Verdict::Echo : Verdict::Silent;
}
