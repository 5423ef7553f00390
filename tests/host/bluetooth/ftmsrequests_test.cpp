/*
 * Checks the queue that puts requests to a trainer one at a time. Each call returns a QueueStep
 * telling the caller what to write now, which request was answered and which were dropped; the
 * queue sends nothing itself. It has no clock either, so the tests pass the time in seconds.
 * Control must be granted before the first request goes out, and is asked for again once refused
 * or lost.
 */
#include "host/bluetooth/ftmsrequests.h"

#include <gtest/gtest.h>

#include "host/ble/blebytes.h"

namespace sw::ble {
namespace {

FtmsResponse answer(std::uint8_t op, FtmsResult result) {
    return {op, result, std::nullopt};
}

TEST(FtmsRequestQueue, AsksForControlFirstAndKeepsOneRequestOutstanding) {
    FtmsRequestQueue q;
    EXPECT_EQ(q.push({SetTargetPower{250}, RequestPurpose::ErgSim}, 0).write, hex("00"));
    EXPECT_FALSE(q.push({SetTargetResistance{0}, RequestPurpose::Resistance}, 0).write);
    // The request for control is the queue's own, so its grant is not reported as answered; it
    // only releases the first waiting request. 250 is 0x00FA, hence 05 FA 00.
    QueueStep granted = q.answer(answer(0x00, FtmsResult::Success), 0.1);
    EXPECT_FALSE(granted.answered);
    EXPECT_EQ(granted.write, hex("05 FA 00"));
    QueueStep first = q.answer(answer(0x05, FtmsResult::Success), 0.2);
    ASSERT_TRUE(first.answered);
    EXPECT_EQ(first.answered->purpose, RequestPurpose::ErgSim);
    EXPECT_EQ(first.write, hex("04 00"));
    // An answer to nothing outstanding, or to another op code, is no answer.
    EXPECT_FALSE(q.answer(answer(0x05, FtmsResult::Success), 0.3).answered);
    // The mismatched answer just before left this request outstanding, so its own answer still
    // counts.
    EXPECT_TRUE(q.answer(answer(0x04, FtmsResult::Success), 0.3).answered);
    EXPECT_TRUE(q.idle());
    EXPECT_TRUE(q.inControl());
    // Once in control, a request goes out at once.
    EXPECT_EQ(q.push({SetTargetPower{300}, RequestPurpose::ErgSim}, 1).write, hex("05 2C 01"));
}

TEST(FtmsRequestQueue, ControlRefusedDropsWhatWaitedAndAsksAgainNextTime) {
    FtmsRequestQueue q;
    q.push({SetTargetPower{250}, RequestPurpose::ErgSim}, 0);
    q.push({SetTargetPower{260}, RequestPurpose::ErgSim}, 0);
    const QueueStep refused = q.answer(answer(0x00, FtmsResult::ControlNotPermitted), 0.1);
    // Both waiting requests are handed back, so the caller can tell that they will get no answer.
    EXPECT_EQ(refused.dropped.size(), 2u);
    EXPECT_FALSE(refused.write);
    EXPECT_TRUE(q.idle());
    EXPECT_EQ(q.push({SetTargetPower{270}, RequestPurpose::ErgSim}, 1).write, hex("00"));
}

TEST(FtmsRequestQueue, NotPermittedOrLostControlMeansAskingAgain) {
    FtmsRequestQueue q;
    q.push({SetTargetPower{250}, RequestPurpose::ErgSim}, 0);
    q.answer(answer(0x00, FtmsResult::Success), 0);
    // The caller still learns the result of this request, but the refusal also ends control, so
    // the next push begins with 00.
    const QueueStep step = q.answer(answer(0x05, FtmsResult::ControlNotPermitted), 0);
    ASSERT_TRUE(step.answered);
    EXPECT_EQ(step.response.result, FtmsResult::ControlNotPermitted);
    EXPECT_EQ(q.push({SetTargetPower{250}, RequestPurpose::ErgSim}, 1).write, hex("00"));
    q.answer(answer(0x00, FtmsResult::Success), 1);
    q.answer(answer(0x05, FtmsResult::Success), 1);
    q.controlLost();
    EXPECT_EQ(q.push({SetTargetPower{250}, RequestPurpose::ErgSim}, 2).write, hex("00"));
}

TEST(FtmsRequestQueue, AnAnswerThatNeverComesFreesTheLine) {
    // Giving up happens inside a later call, not on a timer. The wait began at 0 and is still
    // running at 1 s, but is over by 10 s.
    FtmsRequestQueue q;
    q.push({SetTargetPower{250}, RequestPurpose::ErgSim}, 0);
    // Within the wait nothing new goes out; after it the silent request is given up.
    EXPECT_FALSE(q.push({SetTargetPower{260}, RequestPurpose::ErgSim}, 1).write);
    const QueueStep later = q.push({SetTargetPower{270}, RequestPurpose::ErgSim}, 10);
    EXPECT_EQ(later.dropped.size(), 2u);  // the control request and what waited on it
    EXPECT_EQ(later.write, hex("00"));
    // A failed write drops only its own request.
    q.answer(answer(0x00, FtmsResult::Success), 10);
    const QueueStep failed = q.failed(10.1);
    ASSERT_EQ(failed.dropped.size(), 1u);
    EXPECT_FALSE(failed.write);
}

}  // namespace
}  // namespace sw::ble
