// One of the running ride's sample tables: its values in the order they came and their sum,
// kept as they come, so that the ride's end takes a table's mean without a pass over a day's
// samples. The sum is added up in the values' order from 0, as a pass over them would add it,
// so the mean is the same to the last bit.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace sw {

class SampleTable {
public:
    SampleTable() = default;
    explicit SampleTable(std::vector<double> values) : m_values(std::move(values)) {
        for (const double v : m_values) m_sum += v;
    }
    SampleTable(std::initializer_list<double> values) : SampleTable(std::vector<double>(values)) {}

    void push_back(double value) {
        m_values.push_back(value);
        m_sum += value;
    }
    void clear() {
        m_values.clear();
        m_sum = 0;
    }

    const std::vector<double>& values() const { return m_values; }
    std::size_t size() const { return m_values.size(); }
    bool empty() const { return m_values.empty(); }
    // The values added up from the first.
    double sum() const { return m_sum; }

private:
    std::vector<double> m_values;
    double m_sum = 0;
};

// A table is its list of values, as the state dump shows it.
inline void to_json(nlohmann::json& j, const SampleTable& table) {
    j = table.values();
}

}  // namespace sw
