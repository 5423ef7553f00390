// How a stored ride's member values read, whichever reader meets them: the full reader
// (recordjson.h) and the overview reader (encodedride.h) share these, so a ride gives the
// same start and figures whichever of them read it.
#pragma once

#include <string_view>

#include "core/localtime.h"
#include "core/numbers.h"

namespace sw {

// What a member held, for the members read by value.
struct Scalar {
    enum class Kind { Other, Number, Text, Boolean } kind = Kind::Other;
    double number = 0;
    std::string_view text;
    bool boolean = false;
};

// A `dateTable` object as its members are read.
struct DateTableReader {
    LocalTime t;
    // Whether the table carries its own daylight-saving flag.
    bool dstStored = false;

    void read(std::string_view key, const Scalar& value);
    // Whether it had a numeric year, month and day, as a start needs.
    bool readable() const { return m_dateParts == 3; }

private:
    int m_dateParts = 0;
};

// Reads `date` or one of the numbers `record.numberMember` names into `record`; false for any
// other key. `date` takes a text as it is and a number in its shortest form; a number member
// takes a number, or a numeric text as its number, and is 0 otherwise.
template <typename Record>
bool readRecordScalar(Record& record, std::string_view key, const Scalar& value) {
    if (key == "date") {
        if (value.kind == Scalar::Kind::Text) record.date = value.text;
        if (value.kind == Scalar::Kind::Number) record.date = formatNumber(value.number);
        return true;
    }
    double* member = record.numberMember(key);
    if (!member) return false;
    if (value.kind == Scalar::Kind::Number) *member = value.number;
    if (value.kind == Scalar::Kind::Text) *member = toNumber(value.text).value_or(0);
    return true;
}

}  // namespace sw
