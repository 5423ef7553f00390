/*
 * Parses a .zwo workout, an XML document, into a plan whose targets are shares of FTP. One forward
 * pass over the tokens adds steps and cues to the plan, and a running length gives the cues their
 * place in time. Helpers at any depth give up by throwing `Refused`, which `read` turns into its
 * return value. A plan that gets through still has to pass `checkedPlan`.
 */
#include "screens/zwofile.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <cmath>
#include <optional>
#include <string>

namespace sw {

namespace {

// A malformed element ends the reading with this.
struct Refused {
    PlanRefusal reason;
};

// Good for one `read`, which moves the plan out. The methods share the position in `m_xml`:
// attributes can be read only while their start element is the current token, so they come before
// any step to a child.
class ZwoReader {
public:
    // `fromRawData` does not copy, so the bytes must outlive the reader.
    explicit ZwoReader(std::string_view bytes)
        : m_xml(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()))) {}

    PlanOrRefusal read(std::string_view fallbackName) {
        m_plan.name = std::string(fallbackName);
        try {
            if (!nextElement() || m_xml.name() != u"workout_file")
                throw Refused{PlanRefusal::Malformed};
            bool sawWorkout = false;
            while (nextElementWithin(u"workout_file")) {
                if (m_xml.name() == u"name") {
                    // A child element inside the name raises a reader error, and the next step of
                    // the loop then refuses the file.
                    const QString name = m_xml.readElementText().trimmed();
                    // A blank name leaves the fallback in place.
                    if (!name.isEmpty()) m_plan.name = name.toStdString();
                } else if (m_xml.name() == u"workout") {
                    sawWorkout = true;
                    readWorkout();
                } else {
                    m_xml.skipCurrentElement();
                }
            }
            // A document without a `workout` element is malformed; one whose `workout` holds no
            // steps is left to the plan check.
            if (m_xml.hasError() || !sawWorkout) throw Refused{PlanRefusal::Malformed};
        } catch (const Refused& refused) {
            return refused.reason;
        }
        return checkedPlan(std::move(m_plan));
    }

private:
    // The next start element, past text and comments; false at the document's end.
    bool nextElement() {
        while (!m_xml.atEnd()) {
            const auto token = m_xml.readNext();
            // A document type stands before the root element, so it is met here, before any name
            // or step is read.
            if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
                throw Refused{PlanRefusal::Malformed};
            if (token == QXmlStreamReader::StartElement) return true;
        }
        if (m_xml.hasError()) throw Refused{PlanRefusal::Malformed};
        return false;
    }

    // The next child element of the element `parent` being read; false at its end.
    bool nextElementWithin(QStringView parent) {
        // Callers must consume each element returned here up to its end tag before asking again;
        // otherwise its children would be taken for children of `parent`.
        while (!m_xml.atEnd()) {
            const auto token = m_xml.readNext();
            if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
                throw Refused{PlanRefusal::Malformed};
            if (token == QXmlStreamReader::StartElement) return true;
            if (token == QXmlStreamReader::EndElement && m_xml.name() == parent) return false;
        }
        // The document ended or broke off before the end tag of `parent`.
        throw Refused{PlanRefusal::Malformed};
    }

    std::optional<double> number(const char* attribute) const {
        const QStringView text = m_xml.attributes().value(QLatin1String(attribute));
        // A missing and an empty attribute count the same; text that is there but is no number
        // refuses the file.
        if (text.isEmpty()) return std::nullopt;
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok || !std::isfinite(value)) throw Refused{PlanRefusal::Malformed};
        return value;
    }

    double required(const char* attribute) const {
        const auto value = number(attribute);
        if (!value) throw Refused{PlanRefusal::Malformed};
        return *value;
    }

    int seconds(const char* attribute) const {
        // Rounds to whole seconds, 90.6 giving 91. The limits are applied while the value is still
        // a double, because casting one beyond the range of int is undefined.
        const double value = std::round(required(attribute));
        // Too long for a step: refused as such by the plan check.
        return value > kMaxStepSeconds ? kMaxStepSeconds + 1
               : value < 0             ? 0
                                       : static_cast<int>(value);
    }

    int cadence(const char* attribute) const {
        const auto value = number(attribute);
        // 0 means no cadence target. A number out of range is dropped to that and does not refuse
        // the file.
        return value && *value > 0 && *value < 1000 ? static_cast<int>(std::lround(*value)) : 0;
    }

    void add(const WorkoutStep& step) {
        // Checked before the step goes in, so the plan never grows past the limit.
        if (m_plan.steps.size() == kMaxPlanSteps) throw Refused{PlanRefusal::TooManySteps};
        m_plan.steps.push_back(step);
    }

    void readWorkout() {
        while (nextElementWithin(u"workout")) {
            // A copy, because the reader's name is only a view that reading on invalidates, and
            // `readCues` needs it afterwards.
            const QString element = m_xml.name().toString();
            const int start = m_seconds;
            if (element == u"Warmup" || element == u"Cooldown" || element == u"Ramp") {
                add({seconds("Duration"), TargetKind::FtpShare, required("PowerLow"),
                     required("PowerHigh"), cadence("Cadence")});
            } else if (element == u"SteadyState") {
                const auto power = number("Power");
                // Without `Power` the middle of the range is held: 0.6 and 0.8 give 0.7.
                const double share =
                    power ? *power : (required("PowerLow") + required("PowerHigh")) / 2;
                add({seconds("Duration"), TargetKind::FtpShare, share, share, cadence("Cadence")});
            } else if (element == u"IntervalsT") {
                readIntervals();
            } else if (element == u"FreeRide" || element == u"MaxEffort") {
                add({seconds("Duration"), TargetKind::Free, 0, 0, cadence("Cadence")});
            } else {
                // This already consumes the end tag, so `readCues` must not run: it would search
                // for that tag in the elements that follow.
                m_xml.skipCurrentElement();
                continue;
            }
            // One element may have added many steps. Three repeats of 60 s and 30 s take the
            // length from 600 to 870, while their cues still count from 600.
            for (std::size_t i = m_counted; i < m_plan.steps.size(); ++i)
                m_seconds += m_plan.steps[i].seconds;
            m_counted = m_plan.steps.size();
            readCues(element, start);
        }
    }

    void readIntervals() {
        const double repeat = number("Repeat").value_or(1);
        if (repeat < 1) throw Refused{PlanRefusal::Malformed};
        // Each repeat makes two steps. Testing the double here keeps a huge count away from the
        // cast to int and from the loop.
        if (repeat * 2 > static_cast<double>(kMaxPlanSteps))
            throw Refused{PlanRefusal::TooManySteps};
        const double on = required("OnPower"), off = required("OffPower");
        const WorkoutStep onStep{seconds("OnDuration"), TargetKind::FtpShare, on, on,
                                 cadence("Cadence")};
        const WorkoutStep offStep{seconds("OffDuration"), TargetKind::FtpShare, off, off,
                                  cadence("CadenceResting")};
        // A fraction is cut off: 2.9 repeats give two pairs.
        for (int i = 0; i < static_cast<int>(repeat); ++i) {
            add(onStep);
            add(offStep);
        }
    }

    // The element's `textevent` children, timed from the element's start.
    void readCues(const QString& element, int start) {
        while (nextElementWithin(element)) {
            if (m_xml.name() == u"textevent") {
                const double offset = required("timeoffset");
                const QString message =
                    m_xml.attributes().value(QLatin1String("message")).toString();
                // A cue before its element's start or without a message is left out and the plan
                // stays valid. An offset of 30 in an element starting at 600 puts the cue at 630.
                if (offset >= 0 && !message.isEmpty())
                    m_plan.cues.push_back(
                        {start + static_cast<int>(std::lround(offset)), message.toStdString()});
            }
            // Runs for `textevent` too, since reading its attributes does not move past its end
            // tag.
            m_xml.skipCurrentElement();
        }
    }

    QXmlStreamReader m_xml;
    WorkoutPlan m_plan;
    int m_seconds = 0;  // the workout's length so far
    // How many steps `m_seconds` already includes.
    std::size_t m_counted = 0;
};

}  // namespace

PlanOrRefusal parseZwoFile(std::string_view bytes, std::string_view fallbackName) {
    // Blank bytes are told apart here, as the XML reader would report them as malformed.
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos) return PlanRefusal::Empty;
    return ZwoReader(bytes).read(fallbackName);
}

}  // namespace sw
