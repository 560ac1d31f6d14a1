#include "probeverdict.h"

#include <cstring>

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

void takeAnswerPdu(const std::uint8_t *pdu, int size, ExchangeReply *reply)
{
    using Verdict = ExchangeRecord::Verdict;
    reply->pdu.assign(pdu, pdu + size);
    if (pdu[0] & ExceptionFlag) {
        reply->outcome = ExchangeReply::Outcome::Exception;
        reply->exceptionCode = pdu[1];
        reply->record.verdict = Verdict::Exception;
        reply->record.exceptionCode = pdu[1];
    } else {
        reply->outcome = ExchangeReply::Outcome::Reply;
        reply->record.verdict = Verdict::Answer;
    }
}

void judgeUnanswered(const std::vector<std::uint8_t> &request, const std::uint8_t *received,
                     int size, ExchangeReply *reply)
{
    WaitingBytesJudgement judgement;
    judgement.echo = size == static_cast<int>(request.size()) &&
                     std::memcmp(received, request.data(), request.size()) == 0;
    judgement.garbled = size > 0 && !judgement.echo;
    reply->record.echo = judgement.echo;
    reply->record.verdict = probeVerdict(judgement);
    reply->outcome =
        judgement.garbled ? ExchangeReply::Outcome::Garbled : ExchangeReply::Outcome::NoAnswer;
}
