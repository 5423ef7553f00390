#include "core/sampletable.h"

#include <gtest/gtest.h>

#include <vector>

namespace sw {
namespace {

// The ride's end takes each mean from the sum kept as the table fills, and the stored figures
// are floored to 0.01: the sum must be the one a pass over the values in order makes, to the
// last bit (0.1 ten times is 0.9999999999999999 so), and a table cleared for a new ride starts
// again from 0.
TEST(SampleTable, KeepsTheSumThatAPassInOrderMakes) {
    SampleTable table{250, 7};
    table.clear();
    std::vector<double> values;
    double pass = 0;
    for (const double v : {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 1e16, 1.0, -1e16}) {
        table.push_back(v);
        values.push_back(v);
        pass += v;
    }
    EXPECT_EQ(table.values(), values);
    EXPECT_EQ(table.sum(), pass);
    EXPECT_EQ(SampleTable(values).sum(), pass);
    EXPECT_EQ(SampleTable({0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}).sum(),
              0.9999999999999999);
}

}  // namespace
}  // namespace sw
