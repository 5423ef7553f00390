// Requests to a trainer's Fitness Machine Control Point, one at a time. The standard lets a
// client have one request outstanding and a trainer takes none before the client has asked
// for control, so the queue asks for control first (and again after the trainer says it is
// not permitted or lost control), writes the next request only once the last one was
// answered, and gives up on an answer that does not come.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "host/ble/decoded.h"
#include "host/ble/ftmscontrolpoint.h"

namespace sw::ble {

// What the app is told once the trainer has answered.
enum class RequestPurpose { ErgSim, Resistance, SpinDown, Quiet };

struct QueuedRequest {
    FtmsRequest request;
    RequestPurpose purpose = RequestPurpose::Quiet;
};

struct QueueStep {
    // The queued request the trainer answered, with its answer.
    std::optional<QueuedRequest> answered;
    FtmsResponse response;
    std::vector<QueuedRequest> dropped;  // refused before they were written
    std::optional<Bytes> write;          // what to write now
};

class FtmsRequestQueue {
public:
    static constexpr double kAnswerSeconds = 4;  // a trainer answers well within this

    // Queues a request; `write` is set when it (or a control request) can go out now.
    QueueStep push(QueuedRequest request, double now);
    // An indication of the control point.
    QueueStep answer(const FtmsResponse& response, double now);
    // The write itself failed.
    QueueStep failed(double now);
    // The trainer reported that it lost control (a status 0xFF).
    void controlLost() { m_inControl = false; }
    bool inControl() const { return m_inControl; }
    bool idle() const { return m_queue.empty() && !m_outstanding; }

private:
    QueueStep next(QueueStep step, double now);

    std::deque<QueuedRequest> m_queue;
    bool m_inControl = false;
    bool m_outstanding = false;  // a write waits for its answer
    bool m_askingControl = false;
    double m_sentAt = 0;
};

}  // namespace sw::ble
