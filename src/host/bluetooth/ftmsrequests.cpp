/*
 * Keeps one control point write outstanding and turns events into a QueueStep that says what to
 * write next and which requests are finished. push() and answer() update the state and then let
 * next() choose the write. The caller has to send that write, because it already counts as
 * outstanding.
 */
#include "host/bluetooth/ftmsrequests.h"

#include <utility>

namespace sw::ble {

QueueStep FtmsRequestQueue::next(QueueStep step, double now) {
    if (m_outstanding || m_queue.empty()) return step;
    m_outstanding = true;
    m_sentAt = now;
    m_askingControl = !m_inControl;
    // The front request stays queued while control is asked for, and until its own answer arrives.
    step.write = encodeControlPoint(m_askingControl ? FtmsRequest{RequestControl{}}
                                                    : m_queue.front().request);
    return step;
}

QueueStep FtmsRequestQueue::push(QueuedRequest request, double now) {
    QueueStep step;
    // An answer that never came frees the line for the requests after it.
    if (m_outstanding && now - m_sentAt > kAnswerSeconds) step = failed(now);
    m_queue.push_back(std::move(request));
    return next(std::move(step), now);
}

QueueStep FtmsRequestQueue::answer(const FtmsResponse& response, double now) {
    QueueStep step;
    const std::uint8_t expected =
        m_askingControl ? controlPointOpCode(RequestControl{})
                        : (m_queue.empty() ? 0 : controlPointOpCode(m_queue.front().request));
    // An answer to another op code changes nothing; the outstanding request keeps waiting.
    if (!m_outstanding || response.requestOpCode != expected) return step;
    m_outstanding = false;
    step.response = response;
    if (m_askingControl) {
        m_askingControl = false;
        m_inControl = response.result == FtmsResult::Success;
        // Without control nothing waiting can be written, so the whole queue goes back as dropped.
        if (!m_inControl) {
            step.dropped.assign(m_queue.begin(), m_queue.end());
            m_queue.clear();
        }
        return next(std::move(step), now);
    }
    step.answered = std::move(m_queue.front());
    m_queue.pop_front();
    // next() then asks for control again before the following request.
    if (response.result == FtmsResult::ControlNotPermitted) m_inControl = false;
    return next(std::move(step), now);
}

QueueStep FtmsRequestQueue::failed(double now) {
    QueueStep step;
    if (!m_outstanding) return step;
    m_outstanding = false;
    if (m_askingControl) {
        m_askingControl = false;
        step.dropped.assign(m_queue.begin(), m_queue.end());
        m_queue.clear();
        return step;
    }
    step.dropped.push_back(std::move(m_queue.front()));
    m_queue.pop_front();
    return next(std::move(step), now);
}

}  // namespace sw::ble
