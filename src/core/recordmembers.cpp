#include "core/recordmembers.h"

namespace sw {

DateTableReader::Member DateTableReader::memberNamed(std::string_view key) {
    return {localTimeMember(key), key == "isdst"};
}

void DateTableReader::read(Member member, const Scalar& value) {
    if (member.isdst) {
        dstStored = value.kind == Scalar::Kind::Boolean;
        t.isdst = dstStored && value.boolean;
    } else if (member.field && value.kind == Scalar::Kind::Number) {
        const auto field = member.field;
        if (field == &LocalTime::year || field == &LocalTime::month || field == &LocalTime::day)
            ++m_dateParts;
        if (const auto number = localTimeNumber(value.number)) t.*field = *number;
    }
}

}  // namespace sw
