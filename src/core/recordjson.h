// Reading stored rides straight from the document text: each record becomes its typed
// record and, in the same pass, the bytes the document encoder would write for it (sorted
// keys, compact, numbers in their shortest form). Only texts that this pass re-encodes
// exactly are taken: keys out of order or repeated, numbers past 64 bits and the like make
// it return false, and the caller decodes that text the slow way, as the app always has.
// Built once per kernel (core/jsonkernel.h), in the kernel's namespace.
#pragma once

#include <string>

#include <simdjson.h>

#include "core/riderecord.h"

namespace sw::SW_JSON_KERNEL_NS {

// Whether the string whose text starts at `text` (past its opening quote) holds a `\u`
// escape, which may stand for half a surrogate pair: decoders differ on those.
bool hasUnicodeEscape(const char* text);

// Appends the encoding of `value` to `out`; false when it cannot be re-encoded exactly.
bool appendCanonicalJson(simdjson::ondemand::value value, std::string& out);

// Reads one record object into `record` and appends its encoding to `out`. The members
// read as RideRecord::fromJson reads them.
bool readRideRecord(simdjson::ondemand::object object, RideRecord& record, std::string& out);

// JsonKernel::readRecord on this kernel.
bool readRecord(std::string_view bytes, std::size_t room, RideRecord& record);

}  // namespace sw::SW_JSON_KERNEL_NS
