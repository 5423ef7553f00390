#include "core/recordmembers.h"

namespace sw {

void DateTableReader::read(std::string_view key, const Scalar& value) {
    if (key == "isdst") {
        dstStored = value.kind == Scalar::Kind::Boolean;
        t.isdst = dstStored && value.boolean;
    } else if (int* field = localTimeField(t, key); field && value.kind == Scalar::Kind::Number) {
        if (field == &t.year || field == &t.month || field == &t.day) ++m_dateParts;
        if (const auto number = localTimeNumber(value.number)) *field = *number;
    }
}

}  // namespace sw
