// How a stored ride's member values read, whichever reader meets them: the full reader
// (recordjson.h) and the overview reader (encodeddocument.h) share these, so a ride gives the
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

    // What a key of the table names: a field of the time, the flag, or neither.
    struct Member {
        int LocalTime::*field = nullptr;
        bool isdst = false;
        // The year, month or day, which a start needs.
        bool datePart = false;
    };
    static Member memberNamed(std::string_view key);

    void read(std::string_view key, const Scalar& value) { read(memberNamed(key), value); }
    // In line: a list's date tables read nine members per ride.
    void read(Member member, const Scalar& value) {
        if (member.isdst) {
            dstStored = value.kind == Scalar::Kind::Boolean;
            t.isdst = dstStored && value.boolean;
        } else if (member.field && value.kind == Scalar::Kind::Number) {
            m_dateParts += member.datePart;
            if (const auto number = localTimeNumber(value.number)) t.*member.field = *number;
        }
    }
    // Whether it had a numeric year, month and day, as a start needs.
    bool readable() const { return m_dateParts == 3; }

private:
    int m_dateParts = 0;
};

// `date` takes a text as it is and a number in its shortest form.
inline void readDate(std::string& date, const Scalar& value) {
    if (value.kind == Scalar::Kind::Text) date = value.text;
    if (value.kind == Scalar::Kind::Number) date = formatNumber(value.number);
}

// A number member takes a number, or a numeric text as its number, and is 0 otherwise.
inline void readNumberMember(double& member, const Scalar& value) {
    if (value.kind == Scalar::Kind::Number) member = value.number;
    if (value.kind == Scalar::Kind::Text) member = toNumber(value.text).value_or(0);
}

// Reads `date` or one of the numbers `record.numberMember` names into `record`; false for any
// other key.
template <typename Record>
bool readRecordScalar(Record& record, std::string_view key, const Scalar& value) {
    if (key == "date") {
        readDate(record.date, value);
        return true;
    }
    double* member = record.numberMember(key);
    if (!member) return false;
    readNumberMember(*member, value);
    return true;
}

}  // namespace sw
