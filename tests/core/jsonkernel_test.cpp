// The readers run on the kernel simdjson's runtime dispatch picks for this machine, and every
// kernel built reads a document as the portable one does.
#include "core/jsonkernel.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include <simdjson.h>

#include "core/documentreader.h"
#include "core/jsonencoder.h"
#include "core/ridelists.h"
#include "corefixture.h"

namespace sw {
namespace {

const std::string kVaried = corefx::readText(SW_TEST_DATA "/qwerty-varied.json");

TEST(JsonKernel, TheReadersRunOnTheMachinesBestKernel) {
    const std::string best = simdjson::get_active_implementation()->name();
    std::cout << "JSON kernel: " << jsonKernel().name << " (simdjson picks " << best << "; built:";
    bool built = false;
    for (const JsonKernel* kernel : jsonKernels()) {
        std::cout << ' ' << kernel->name;
        built = built || kernel->name == best;
    }
    std::cout << ")\n";
    EXPECT_EQ(jsonKernel().name, built ? best : std::string("fallback"));
    EXPECT_EQ(std::string(jsonKernels().back()->name), "fallback");
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
    EXPECT_GT(jsonKernels().size(), 1u) << "the SIMD kernels are built";
#endif
}

// The varied document as written and with a space after every comma, which the encoded
// reader leaves to the kernel's fast reader: each kernel this machine runs reads the records
// and their bytes as the portable kernel does.
TEST(JsonKernel, EveryKernelReadsAsThePortableOne) {
    std::string spaced;
    for (const char c : kVaried) {
        spaced += c;
        if (c == ',') spaced += ' ';
    }
    const JsonKernel& portable = *jsonKernels().back();
    for (const std::string& text : {kVaried, spaced}) {
        const auto expected = portable.readDocument(text);
        ASSERT_TRUE(expected);
        for (const JsonKernel* kernel : jsonKernels()) {
            const auto* implementation = simdjson::get_available_implementations()[kernel->name];
            if (!implementation || !implementation->supported_by_runtime_system()) continue;
            SCOPED_TRACE(kernel->name);
            const auto read = kernel->readDocument(text);
            ASSERT_TRUE(read);
            EXPECT_EQ(read->encode(), expected->encode());
            for (const RideKind kind : {RideKind::PowerMeter, RideKind::Trainer}) {
                const StoredRideList& rides = *read->rides(kind);
                ASSERT_EQ(rides.size(), expected->rides(kind)->size());
                for (std::size_t i = 0; i < rides.size(); ++i) {
                    RideRecord record, want;
                    const StoredRide& ride = rides[i];
                    const std::size_t room =
                        ride.owner->data() + ride.owner->capacity() - ride.bytes.data();
                    EXPECT_EQ(kernel->readRecord(ride.bytes, room, record),
                              portable.readRecord(ride.bytes, room, want));
                    EXPECT_EQ(record.toJson(), want.toJson());
                }
            }
        }
    }
}

}  // namespace
}  // namespace sw
